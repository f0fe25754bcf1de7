/*
 * Holds the catalogue of house rules as one constant table. Each row joins a setting to its store
 * name, title, options, default option index and place on the settings screen. Callers walk the
 * whole table or pick one row by its setting, which works because a compile-time check ties the
 * row order to the enum.
 */
#include "store/saved/HouseRules.h"

namespace store {
namespace {

// On stands at index 0 and off at index 1, as kOptionOn and kOptionOff expect. Swapping them would
// invert the defaults of the switched rules and the meaning of stored indexes.
constexpr RuleOption kSwitch[] = {{"あり", rules::kRuleOn}, {"なし", rules::kRuleOff}};
constexpr RuleOption kLengths[] = {{"東風戦", 1}, {"半荘戦", 2}};
constexpr RuleOption kPoints[] = {{"25000", 25000}, {"26000", 26000}, {"27000", 27000},
                                  {"28000", 28000}, {"29000", 29000}, {"30000", 30000}};
constexpr RuleOption kExtensions[] = {{"なし", 0}, {"30000点未満なら延長", 30000}};
constexpr RuleOption kDealerPasses[] = {{"なし", 0}, {"流局時ノーテン", 1}, {"流局時", 2}};
constexpr RuleOption kWinners[] = {{"頭ハネ", 0}, {"ダブロン", 1}};
constexpr RuleOption kUma[] = {{"なし", 0}, {"5 - 10", 5}};
constexpr RuleOption kLevels[] = {{"レベル１", 0}, {"レベル２", 1}};

// The enumerator is also turned into the text of the store name, so RULE(Uma, …) is named "Uma".
// Renaming an enumerator loses the user's stored choice for that rule.
#define RULE(type, title, options, defaultKeyIndex, row, group) \
    { SettingType::type, #type, title, options, defaultKeyIndex, RuleRow::row, RuleGroup::group }

// The default is an index, not a value: 2 for DefaultHavePoint picks 27000. Stored choices are
// indexes too, so a new option belongs at the end of its list, or old choices would change
// meaning.
constexpr HouseRule kRules[] = {
    RULE(BattleType, "試合形式", kLengths, 0, List, General),
    RULE(DefaultHavePoint, "持ち点選択", kPoints, 2, List, General),
    RULE(PointMinus, "とび", kSwitch, kOptionOff, Toggle, General),
    RULE(ShibariEncho, "縛り延長", kExtensions, 1, List, General),
    RULE(AgariDome, "アガリ止め", kSwitch, kOptionOn, Toggle, General),
    RULE(OyaNagare, "親流れ", kDealerPasses, 1, List, General),
    RULE(Daburon, "二人以上のアガリ時", kWinners, 0, List, General),
    RULE(Uma, "順位ウマ", kUma, 1, List, General),
    RULE(Kuitan, "食いタン", kSwitch, kOptionOn, Toggle, General),
    RULE(Kuikae, "食い替えの禁止", kSwitch, kOptionOff, Toggle, General),
    RULE(HanShibari, "二翻縛り", kSwitch, kOptionOff, Toggle, General),
    RULE(Uradora, "裏ドラ", kSwitch, kOptionOn, Toggle, General),
    RULE(Akadora, "赤5", kSwitch, kOptionOff, Toggle, General),
    RULE(NagashiMankan, "流し満貫", kSwitch, kOptionOff, Toggle, General),
    RULE(OpenReach, "オープン立直", kSwitch, kOptionOff, Hidden, General),
    RULE(FuritenAgari, "振聴で和了", kSwitch, kOptionOff, Hidden, General),
    RULE(Player0_CPULevel, "対戦相手０", kLevels, 0, Hidden, Opponents),
    RULE(Player1_CPULevel, "対戦相手１", kLevels, 0, List, Opponents),
    RULE(Player2_CPULevel, "対戦相手２", kLevels, 0, List, Opponents),
    RULE(Player3_CPULevel, "対戦相手３", kLevels, 0, List, Opponents),
    RULE(Local_Renho, "人和", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(Local_IsoSanshun, "一色三順", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(Local_Sanrenko, "三連刻", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(Local_Surenko, "四連刻", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(Local_Daisharin, "大車輪", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(Local_Parenchan, "八連荘", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(Local_ShisanPuto, "十三不塔", kSwitch, kOptionOff, Toggle, LocalYaku),
    RULE(WYakuman_SuankoTanki, "四暗刻単騎", kSwitch, kOptionOff, Toggle, DoubleYakuman),
    RULE(WYakuman_Daisushi, "大四喜", kSwitch, kOptionOff, Toggle, DoubleYakuman),
    RULE(WYakuman_JunseiChurenpohtoh, "純正九蓮宝燈", kSwitch, kOptionOff, Toggle, DoubleYakuman),
    RULE(WYakuman_KokushimusoJusanmenmachi, "国士無双十三面待ち", kSwitch, kOptionOff, Toggle, DoubleYakuman),
    RULE(Ryukyoku_Sufurenda, "四風連打", kSwitch, kOptionOff, Toggle, AbortiveDraws),
    RULE(Ryukyoku_KyushuKyuhai, "九種九牌", kSwitch, kOptionOff, Toggle, AbortiveDraws),
    RULE(Ryukyoku_Sukaikan, "四開槓", kSwitch, kOptionOff, Toggle, AbortiveDraws),
    RULE(Ryukyoku_FourReach, "四人立直", kSwitch, kOptionOff, Toggle, AbortiveDraws),
    RULE(Ryukyoku_TripleRon, "三家和", kSwitch, kOptionOff, Toggle, AbortiveDraws),
};

#undef RULE

// Compares each row's enum value with its position, then the number of rows with Length. Two
// swapped rows fail in the loop; a missing last row passes the loop and fails at the final count.
consteval bool ListsEveryRuleInOrder() {
    int slot = 0;
    for (const HouseRule& rule : kRules) {
        if (static_cast<int>(rule.type) != slot++) return false;
    }
    return slot == static_cast<int>(SettingType::Length);
}
static_assert(ListsEveryRuleInOrder());

}  // namespace

std::span<const HouseRule> HouseRules() {
    return kRules;
}

// The setting's number is the row index, so Length itself is not a valid argument. The reference
// stays good for the whole run, as the table is static.
const HouseRule& HouseRuleOf(SettingType type) {
    Q_ASSERT(type < SettingType::Length);
    return kRules[static_cast<int>(type)];
}

}  // namespace store
