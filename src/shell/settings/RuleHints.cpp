/*
 * Finds the one-line hint for a house rule in a fixed table. The rows of the settings screen and
 * the dialog that lists a rule's options both take their hint from here, by the rule's type.
 */
#include "shell/settings/RuleHints.h"

namespace shell {
namespace {

using enum rules::SettingType;

// The lookup compares types, so the order of the rows is free; if a type were listed twice, the
// first row would win.
constexpr std::pair<rules::SettingType, const char*> kHints[] = {
    {BattleType, "東場だけか、南場まで打つか"},
    {DefaultHavePoint, "対局を始めるときの点数"},
    {PointMinus, "誰かの点数がマイナスになると終局"},
    {ShibariEncho, "全員が届かなければ次の場へ"},
    {AgariDome, "最終局でアガった親は終局を選べます"},
    {OyaNagare, "流局で親が交代する条件"},
    {Daburon, "同じ牌で複数人がロンしたとき"},
    {Uma, "終局時に順位でやり取りする点数"},
    {Kuitan, "鳴いたタンヤオを役として認めます"},
    {Kuikae, "鳴いた直後に同じ牌やスジを切れません"},
    {HanShibari, "五本場からはアガリに二翻必要です"},
    {Uradora, "リーチでアガるとドラが増えます"},
    {Akadora, "各色の5が一枚ずつ赤いドラになります"},
    {NagashiMankan, "捨て牌がすべて一九字牌なら満貫"},
    {Player1_CPULevel, "下家（右）の強さ"},
    {Player2_CPULevel, "対面（正面）の強さ"},
    {Player3_CPULevel, "上家（左）の強さ"},
    {Local_Renho, "子が最初のツモより前にロン"},
    {Local_IsoSanshun, "同じ順子を三組"},
    {Local_Sanrenko, "同じ色で数が続く刻子を三組"},
    {Local_Surenko, "同じ色で数が続く刻子を四組"},
    {Local_Daisharin, "筒子の2から8を二枚ずつ"},
    {Local_Parenchan, "親が八回続けてアガる"},
    {Local_ShisanPuto, "最初のツモで雀頭のほかがすべてバラバラ"},
    {WYakuman_SuankoTanki, "四暗刻を単騎待ちでアガる"},
    {WYakuman_Daisushi, "東南西北をすべて刻子にする"},
    {WYakuman_JunseiChurenpohtoh, "九蓮宝燈を九面待ちでアガる"},
    {WYakuman_KokushimusoJusanmenmachi, "十三種をそろえてからアガる"},
    {Ryukyoku_Sufurenda, "一巡目に四人が同じ風牌を捨てたとき"},
    {Ryukyoku_KyushuKyuhai, "最初のツモで一九字牌が九種以上のとき"},
    {Ryukyoku_Sukaikan, "二人以上で合わせて四回カンしたとき"},
    {Ryukyoku_FourReach, "四人全員がリーチしたとき"},
    {Ryukyoku_TripleRon, "同じ牌で三人がロンしたとき"},
};

}  // namespace

QString RuleHint(rules::SettingType type) {
    for (const auto& [rule, hint] : kHints) {
        if (rule == type) return hint;
    }
    // A type without a row gives an empty text and no error, so a rule added to the enum shows a
    // blank hint until it gets a row here.
    return {};
}

}  // namespace shell
