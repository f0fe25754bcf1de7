/*
 * Plays every example of the yaku list through the scoring code and compares the result with the
 * han or the limit printed beside it. Win turns a record's tiles into a seat's hand, melds and
 * winning tile, and Cases names the expected yaku and what else must have happened at the table.
 * The order is fixed: deal the example, apply the situation, then read whether the hand is closed
 * and score it. Worth puts the score into the list's own words, so the texts can be compared
 * directly.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/virtual/VirtualPlatform.h"
#include "rules/meld/MentsuText.h"
#include "rules/score/Hora.h"
#include "rules/tile/HaiText.h"
#include "shell/help/HelpYakuModel.h"
#include "shell/help/HelpYakuRecords.h"
#include "store/saved/HouseRules.h"
#include "support/Printers.h"

namespace shell {
namespace {

using namespace rules;
using enum PlayLogType;
using Dora = HanType::DoraType;

constexpr int kWinner = 1;

/// An example of the list as a win at a table, where the winner is South in the East round unless a case says more.
struct Win {
    // Seats take their winds by index, which makes the winner in seat 1 South. The optional rules
    // that examples depend on are switched on here, whatever the game's defaults are.
    Win() {
        for (int seat = 0; seat < kSeatCount; ++seat) table.seats[seat].fan = static_cast<Fan>(seat);
        // Switches on four neighbouring slots starting at this one, so it depends on the order of
        // SettingType: a setting put between them would shift the range.
        for (int rule = static_cast<int>(SettingType::WYakuman_SuankoTanki), n = 0; n < 4; ++n)
            table.settings.bySlot[rule + n] = kRuleOn;
        table.settings[SettingType::Local_Renho] = table.settings[SettingType::Akadora] = kRuleOn;
        // Two finished turns keep the win from counting as a first-turn one. Cases that need a
        // first turn clear the log.
        Log({Tsumo, Dahai, Tsumo, Dahai});
    }

    SeatView& Seat() { return table.seats[kWinner]; }
    void Log(std::initializer_list<PlayLogType> events, int seat = kWinner) {
        for (PlayLogType event : events) table.playLog.push_back({event, Hai("5z"), seat});
    }
    void Riichi() { Seat().reach = true, Log({Tsumo, Reach, Dahai}); }
    void SelfDraw() { type = AgariType::Tsumo, Log({Tsumo}); }
    // Trades winds with the seat that holds the wanted one, so each wind stays in use once. It
    // finds that seat by the wind's number, which holds only while the seats are in their starting
    // order, so call it once per win.
    void Sit(Fan fan) { std::swap(Seat().fan, table.seats[static_cast<int>(fan)].fan); }
    /// For an example that shows only the tiles that matter.
    void Complete(const char* hand, const char* winning) {
        for (IHai hai : Hand(hand)) Seat().teHai.push_back(Physical(hai));
        // Replaces a winning tile the example may have given; with an empty hand text, only this
        // tile is set.
        last = Physical(Hai(winning));
    }

    // Gives each tile a number of its own, so equal tiles in an example still count as separate
    // copies.
    IHai Physical(IHai hai) { return hai.SetOriginalID(tileCount++), hai; }

    /// A group with a called or a face-down tile is a meld, and a last tile on its own is the winning one.
    void Deal(const HelpYakuModel& yaku) {
        // A gap closes a group and opens the next. Two gaps in a row, or one at either end, leave
        // empty groups, which are removed because the loop below looks at each group's first tile.
        std::vector<std::vector<HelpHaiModel>> groups(1);
        for (const HelpHaiModel& entry : yaku.helpHaiModelList)
            entry.IsGap() ? void(groups.emplace_back()) : groups.back().push_back(entry);
        std::erase_if(groups, [](const auto& group) { return group.empty(); });

        for (const auto& group : groups) {
            HaiList tiles;
            for (const HelpHaiModel& entry : group) tiles.push_back(Physical(entry.GetIHai()));
            // The address comparison picks out the last group itself, so a single tile elsewhere
            // goes to the hand.
            if (&group == &groups.back() && tiles.size() == 1) {
                last = tiles[0];
            } else if (group[0].reverse) {
                // Checked before the called tiles, so a group whose first tile lies face down is a
                // closed kan.
                Seat().furoList.push_back(Meld(NakiType::AnKan, tiles));
            } else if (std::ranges::any_of(tiles, &IHai::IsNaki)) {
                // The first two tiles tell the calls apart: 222 is a pon, 234 a chi. Four tiles
                // make an open kan whatever this found.
                const NakiType call = tiles[0].Id() == tiles[1].Id() ? NakiType::Pon : NakiType::Chi;
                Seat().furoList.push_back(Meld(tiles.size() == 4 ? NakiType::DaiMinKan : call, tiles));
            } else {
                // Standing groups are joined again, as the scoring code gets the hand as one list.
                Seat().teHai.insert(Seat().teHai.end(), tiles.begin(), tiles.end());
            }
        }
    }

    TableView table;
    IHai last;
    // A win is by discard unless SelfDraw changes it.
    AgariType type = AgariType::Ron;
    int tileCount = 0;
};

struct Case {
    // The type held here selects the Worth overload: a yaku, a yakuman or a kind of dora.
    std::variant<YakuName, YakuManName, Dora> scores;
    // Without a situation the example is scored as dealt: South wins by discard after two turns.
    std::function<void(Win&)> situation = [](Win&) {};
};

// Keyed by the name printed in the list. A record without an entry makes at() throw, so a new yaku
// needs a case here; 流し満貫 is left out because the test skips it first.
const std::map<QString, Case>& Cases() {
    using enum YakuName;
    using enum YakuManName;
    const auto selfDraw = [](Win& w) { w.SelfDraw(); };
    // Clearing the log first leaves the winning draw as the only event.
    const auto firstDraw = [](Win& w) { w.table.playLog.clear(), w.SelfDraw(); };
    // clang-format off
    static const std::map<QString, Case> cases{
        {"門前清自摸", {MenzenTsumo, selfDraw}},
        {"立直", {YakuName::Reach, [](Win& w) { w.Riichi(); }}},
        {"一発", {Ippatsu, [](Win& w) { w.Riichi(); }}},
        {"ダブル立直", {DoubleReach, [](Win& w) { w.table.playLog.clear(), w.Riichi(), w.Log({Tsumo, Dahai}); }}},
        {"白", {Haku, [](Win& w) { w.Complete("123m456p99p78s", "9s"); }}},
        {"東", {Bakaze}},
        {"南", {Jikaze}},
        {"西", {Jikaze, [](Win& w) { w.Sit(Fan::Sha); }}},
        {"北", {Jikaze, [](Win& w) { w.Sit(Fan::Pe); }}},
        {"連風牌", {Renpu, [](Win& w) { w.Sit(Fan::Ton); }}},
        {"槍槓", {Chankan, [](Win& w) {
            // The example's meld belongs to the player being robbed, so it moves to seat 0, whose
            // added kan is logged below. The winner gets a pon and ten hand tiles that wait on 2s.
            std::swap(w.Seat().furoList, w.table.seats[0].furoList);
            w.Seat().furoList.push_back(Meld(NakiType::Pon, Hand("999m")));
            w.Complete("123m456p99p13s", "2s"), w.Log({KaKan}, 0);
        }}},
        {"嶺上開花", {RinshanKaiho, [](Win& w) { w.Log({DaiMinKan}), w.SelfDraw(); }}},
        {"海底撈月", {Haitei, [](Win& w) { w.table.Turn = 0, w.SelfDraw(); }}},
        {"河底撈魚", {Houtei, [](Win& w) { w.table.Turn = 0; }}},
        {"ドラ", {Dora::Dora, [](Win& w) { w.table.doraHaiList = Hand("2m"); }}},
        {"槓ドラ", {Dora::KanDora, [](Win& w) { w.table.doraHaiList = Hand("1z2m"); }}},
        {"裏ドラ", {Dora::Uradora, [](Win& w) { w.table.uraDoraHai = Hand("2m"), w.Riichi(); }}},
        {"槓裏ドラ", {Dora::KanUraDora, [](Win& w) { w.table.uraDoraHai = Hand("1z2m"), w.Riichi(); }}},
        {"赤牌", {Dora::Akadora, [](Win& w) { w.Complete("", "5z"); }}},
        {"天和", {Tenho, [=](Win& w) { w.Sit(Fan::Ton), firstDraw(w); }}},
        {"地和", {Chiho, firstDraw}},
        {"人和", {Renho, [](Win& w) { w.table.playLog.clear(), w.Log({Tsumo, Dahai}, 0); }}},
        {"四暗刻", {Suanko, selfDraw}},
        {"断幺九", {Tanyao}}, {"平和", {Pinfu}}, {"一盃口", {Ipeiko}}, {"發", {Hatsu}}, {"中", {Chun}},
        {"七対子", {Chitoitsu}}, {"対々和", {Toitoiho}}, {"三暗刻", {Sananko}}, {"三色同刻", {Sanshokudohko}},
        {"三色同順", {Sanshokudohjun}}, {"混老頭", {Honrohtoh}}, {"一気通貫", {Ikkitsukan}}, {"混全帯", {Chanta}},
        {"小三元", {Shosangen}}, {"三槓子", {Sankantsu}}, {"混一色", {Honitsu}}, {"純全帯", {Junchan}},
        {"二盃口", {Ryanpeiko}}, {"清一色", {Chinitsu}}, {"緑一色", {Ryuiso}}, {"大三元", {Daisangen}},
        {"小四喜", {Shosushi}}, {"字一色", {Tsuiso}}, {"国士無双", {Kokushimuso}}, {"九蓮宝燈", {Churenpohtoh}},
        {"清老頭", {Chinrohtoh}}, {"四槓子", {Sukantsu}}, {"四暗刻単騎", {SuankoTanki}}, {"大四喜", {Daisushi}},
        {"純正九蓮宝燈", {JunseiChinrohtoh}}, {"国士無双十三面待ち", {KokushimusoJusanmenMachi}},
    };
    // clang-format on
    return cases;
}

// What the score gives for a yaku, in the words of the list; empty when it is not there.
QString Worth(const TensuInfo& score, bool menzen, YakuName name) {
    // A win may hold several yaku, so the named one is looked up and only its own han counts,
    // taken for an open or a closed hand.
    const auto found = std::ranges::find_if(score.matchiYakuList, [&](YakuBase yaku) { return yaku.Is(name); });
    return found == score.matchiYakuList.end() ? "" : QString("%1翻").arg(found->Han(menzen));
}
QString Worth(const TensuInfo& score, bool, YakuManName name) {
    // A yakuman is expected at the front of the list, and its worth is the limit text rather than
    // a number of han.
    return score.matchiYakuList.front().Is(name) ? QString::fromUtf8(score.MankanText()) : "";
}
QString Worth(const TensuInfo& score, bool, Dora dora) {
    // Exactly one dora of this kind is expected; two would be worth more than the 1翻 shown and
    // give an empty text.
    return std::ranges::count(score.hanTypeList, dora, &HanType::doraType) == 1 ? "1翻" : "";
}

TEST(HelpYakuExamples, EachScoresItsYakuForTheHanShown) {
    const platform::VirtualPlatform device;
    const QStringList records = HelpYakuModelDataStrings();
    ASSERT_EQ(records.size(), 55);
    for (const QString& record : records) {
        const HelpYakuModel yaku(record);
        SCOPED_TRACE(yaku.kanjiName.toStdString());
        // Faults met while reading a record go to the device's log, so it must still be empty
        // here.
        EXPECT_TRUE(device.log.isEmpty()) << device.log.join('\n').toStdString();
        Win win;
        win.Deal(yaku);

        // Counts copies by kind. Gaps are passed over before the count, and the first tile beyond
        // kCopyCount fails.
        IdCount copies{};
        for (const HelpHaiModel& entry : yaku.helpHaiModelList)
            EXPECT_TRUE(entry.IsGap() || ++copies[entry.GetIHai().Id()] <= kCopyCount);
        if (yaku.kanjiName == "流し満貫") {  // a pond, not a hand
            EXPECT_TRUE(std::ranges::all_of(win.Seat().teHai, &IHai::IsYaochu));
            continue;
        }

        const Case& expected = Cases().at(yaku.kanjiName);
        // Comes after Deal, since a situation may add tiles or move the example's melds.
        expected.situation(win);
        // Read only now, because a situation can open the hand, as the pon for 槍槓 does.
        const bool menzen = win.Seat().IsMenzen();
        std::string error;
        const auto score =
            MahjongUtil::IsHora(win.Seat().teHai, win.last, {win.table, kWinner, win.type, menzen}, error);
        ASSERT_TRUE(score) << ToString(win.Seat().teHai) << " " << error;
        // An example is checked against the cell for its own state: a closed hand against the
        // closed worth, an open one against the open worth.
        EXPECT_EQ(std::visit([&](auto name) { return Worth(*score, menzen, name); }, expected.scores),
                  menzen ? yaku.menzenInfo : yaku.furoInfo);
    }
}

TEST(HelpYakuExamples, TheOpenHandCellsTeachWhatTheGamePlays) {
    // The numbers are positions in the list, counted from zero, so a record put in earlier shifts
    // them. A dash means the yaku has no worth in an open hand.
    const std::pair<int, const char*> cells[] = {{13, "1翻"}, {14, "1翻"}, {24, "2翻"}, {45, "-"}, {49, "-"}};
    for (const auto& [index, han] : cells) EXPECT_EQ(HelpYakuModel(HelpYakuModelDataStrings()[index]).furoInfo, han);
}

TEST(HelpYakuExamples, TheTextsTellWhatTheDefaultRulesPlayAndWhichSettingChangesIt) {
    const auto yaku = [](int index) { return HelpYakuModel(HelpYakuModelDataStrings()[index]); };
    const auto defaultText = [](SettingType type) {
        const store::HouseRule& rule = store::HouseRuleOf(type);
        return QString(rule.options[rule.defaultKeyIndex].text);
    };
    Win open;
    // Overwrites what Win switched on with the defaults from the house rules, since this win has
    // to show what a player meets before changing anything.
    for (const store::HouseRule& rule : store::HouseRules())
        open.table.settings[rule.type] = rule.options[rule.defaultKeyIndex].value;
    // With the pon of 666m this is 234m, 345p, 567s and a pair of 88p: simples throughout and
    // nothing else that scores, so an open hand wins only if the default rules allow 断幺九.
    open.Complete("234m345p88p67s", "5s");
    open.Seat().furoList.push_back(Meld(NakiType::Pon, Hand("666m")));
    std::string error;
    // The false says the hand is open and has to agree with the pon added above.
    const auto score =
        MahjongUtil::IsHora(open.Seat().teHai, open.last, {open.table, kWinner, open.type, false}, error);
    ASSERT_TRUE(score) << error;
    const HelpYakuModel tanyao = yaku(3);
    EXPECT_EQ(tanyao.kanjiName, "断幺九");
    EXPECT_EQ(Worth(*score, false, YakuName::Tanyao), tanyao.furoInfo);
    // The text must name the setting and the choice that turn this off, and the default checked
    // below must be the other choice.
    EXPECT_THAT(tanyao.des.toStdString(), testing::HasSubstr("「食いタン」を「なし」にすると"));
    EXPECT_EQ(defaultText(SettingType::Kuitan), "あり");

    // The last record. Its text quotes the default for red fives, so a changed default fails here
    // until the text follows.
    const HelpYakuModel red = yaku(54);
    EXPECT_THAT(red.des.toStdString(), testing::HasSubstr("設定の「赤5」を「あり」にすると"));
    EXPECT_THAT(red.des.toStdString(),
                testing::HasSubstr(
                    ("はじめの設定は「" + defaultText(SettingType::Akadora) + "」で、赤牌は入りません").toStdString()));

    // Worth writes han as 翻, so the list must keep to that character and not its variant.
    for (const QString& record : HelpYakuModelDataStrings())
        EXPECT_FALSE(record.contains(u'飜')) << record.toStdString();
}

}  // namespace
}  // namespace shell
