/*
 * Scores winning hands written as text and compares yaku names, points, fu and han lines, limits
 * and the reasons for a refusal. Win sets the winning tile aside, reads the rest of the hand, puts
 * the melds on the winner's seat and asks MahjongUtil::IsHora; Yaku, Point and the lambdas for the
 * lines go through it. What the score depends on besides the tiles lies in the fixture's table,
 * seat and simulation, which a test sets before it asks. Each test starts with a fresh fixture,
 * but rows of one loop inherit what earlier rows left.
 */
#include "rules/score/Hora.h"

#include "Fixtures.h"
#include "rules/yaku/MatchYaku.h"

namespace rules {
namespace {

using enum SettingType;
using testing::ElementsAre;

constexpr AgariType kRon = AgariType::Ron;
constexpr AgariType kTsumo = AgariType::Tsumo;

/// A winning hand with no yaku of its own, and its tile.
constexpr const char* kPlainHand = "123m456p13999s33z";
// The 13s wait rules out pinfu, the nines and the 33z pair rule out tanyao, and West is worth
// nothing to South in an East round, so a yaku found on this hand comes from the situation.
constexpr const char* kPlainWin = "2s";

/// South, in the middle of an East round.
class Hora : public testing::Test {
protected:
    Hora() {
        // Both seats have discarded and nobody has declared, so no first-turn yaku slips into a
        // test about something else.
        table.playLog = Log("0Tsumo 0Dahai 1Tsumo 1Dahai 1Tsumo 1Dahai");
        table.settings[Kuitan] = kRuleOn;
    }

    SeatView& Winner() { return table.seats[seat]; }

    std::optional<TensuInfo> Win(const std::string& hand, const char* tile, AgariType type = kRon) {
        HaiBox box;
        // Taken out first, and the box is then handed on, so the winning tile and the hand are
        // different copies even when they are of the same kind.
        const IHai last = box.TakeOne(tile);
        const SeatView tiles = Seat(hand, std::move(box));
        Winner().furoList = tiles.furoList;
        error.clear();
        return MahjongUtil::IsHora(tiles.teHai, last, {table, seat, type, tiles.IsMenzen(), simulation}, error);
    }

    /// The names of the yaku in their order, or the reason why there are none.
    std::string Yaku(const std::string& hand, const char* tile, AgariType type = kRon) {
        const auto score = Win(hand, tile, type);
        // An incomplete hand leaves the error empty, so callers see an empty text for it.
        if (!score) return error;
        std::string names;
        for (const YakuBase& yaku : score->matchiYakuList) {
            names.append(" ").append(yaku.IsYakuman() ? ToString(yaku.YakuManName()) : ToString(yaku.YakuName()));
        }
        return names.substr(1);
    }

    // Needs a winning hand: value() throws when there is no score.
    int Point(const std::string& hand, const char* tile, AgariType type = kRon) {
        return Win(hand, tile, type).value().point;
    }

    static std::string Lines(const auto& lines) {
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : ", ") + line.Print();
        return text;
    }

    TableView table = EmptyTable();
    int seat = 1;
    bool simulation = false;
    std::string error;
};

// The first two rows differ in the head alone: 55m allows Pinfu Tanyao, while 22z is South's own
// wind and costs both.
TEST_F(Hora, YakuOfTheShape) {
    const std::array<const char*, 3> cases[] = {
        {"34m345p456678s55m", "2m", "Pinfu Tanyao"},
        {"34m345p456678s22z", "2m", "役がないと和了できません"},
        {"112233m456p13s99s", "2s", "Ipeiko"},
        {"11223m445566p99s", "3m", "Ryanpeiko"},
        {"111122223333m9p", "9p", "Junchan Ipeiko"},
        {"123m456p9s Pon:555z Pon:666z", "9s", "Hatsu Haku"},
        {"123m5z789p Pon:666z Pon:777z", "5z", "Shosangen Chanta Chun Hatsu"},
        {"123m456p9s Pon:111z Pon:222z", "9s", "Bakaze Jikaze"},
        {"123789m111p99s78s", "9s", "Junchan"},
        {"111m999p11s33z Pon:444z", "1s", "Toitoiho Honrohtoh"},
        {"1199m11p99s11223z", "3z", "Chitoitsu Honrohtoh"},
        {"123456789p3z Pon:444z", "3z", "Ikkitsukan Honitsu"},
        {"1123345677799s", "2s", "Chinitsu Ipeiko"},
        {"234m234p99s Chi:234s 67m", "8m", "Sanshokudohjun"},
        {"111m111p23s55m Pon:111s", "4s", "Sanshokudohko"},
        {"23m11p AnKan:2222s DaiMinKan:5555s KaKan:7777p", "4m", "Sankantsu"},
        {"34m55p Chi:234p Chi:345s Chi:678s", "2m", "Tanyao"},
        // A closed-only yaku is lost by calling.
        {"112233m99s78p Chi:456s", "6p", "役がないと和了できません"},
        // A ron opens the triplet it completes, unless the tile can be read into a run.
        {"222m444p66s99s678m", "6s", "役がないと和了できません"},
        {"222m444p66678s99s", "6s", "Sananko"},
    };
    for (const auto& [hand, tile, yaku] : cases) EXPECT_EQ(Yaku(hand, tile), yaku) << hand;
}

TEST_F(Hora, Yakuman) {
    const std::array<const char*, 3> cases[] = {
        {"19m19p19s1234566z", "7z", "Kokushimuso"},
        {"222m444p666999s3z", "3z", "Suanko"},
        {"1123456789999m", "1m", "Churenpohtoh"},
        {"12m99p555666z Pon:777z", "3m", "Daisangen"},
        {"1122334455667z", "7z", "Tsuiso"},
        {"123m111222z4z Pon:333z", "4z", "Shosushi"},
        {"223344666s88s66z", "6z", "Ryuiso"},
        {"111999m11p99s Pon:999p", "1p", "Chinrohtoh"},
        {"5m AnKan:2222s DaiMinKan:5555s KaKan:7777p AnKan:3333z", "5m", "Sukantsu"},
        // They never add up: the later one is scored.
        {"1112z555666z Pon:777z", "2z", "Tsuiso"},
    };
    // With riichi declared, the rows also show that ordinary yaku are neither listed beside a
    // yakuman nor added to its 32000.
    Winner().reach = true;
    for (const auto& [hand, tile, yaku] : cases) {
        EXPECT_EQ(Yaku(hand, tile), yaku) << hand;
        EXPECT_EQ(Point(hand, tile), 32000) << hand;
    }
    // By self-draw all four triplets are concealed; by ron the 333z counts as open, which leaves
    // three and turns the hand into Sananko Toitoiho.
    EXPECT_EQ(Yaku("222m444p666s99s33z", "3z", kTsumo), "Suanko");
    EXPECT_EQ(Yaku("222m444p666s99s33z", "3z", kRon), "Reach Ippatsu Sananko Toitoiho");
}

// The pure forms depend on the hand before the win. 1112345678999m plus 5m is paid 64000, but
// 1123456789999m plus 1m reaches nine gates from a narrower wait and stays at 32000 with the rule
// on.
TEST_F(Hora, HouseRulesSwitchYaku) {
    const struct {
        SettingType rule;
        const char *hand, *tile, *off, *on;
        int pointOn;
    } cases[] = {
        {Kuitan, "34m55p234345s Chi:678s", "2m", "役がないと和了できません", "Tanyao", 1000},
        {Local_IsoSanshun, "234234m5p Chi:234m Pon:999s", "5p", "役がないと和了できません", "IsoSanshun", 2000},
        {Local_Sanrenko, "333444s123p9m Pon:555s", "9m", "役がないと和了できません", "SanRenko", 2600},
        {Local_Surenko, "333444s9m Pon:555s Pon:666s", "9m", "Toitoiho", "Surenko", 32000},
        {Local_Daisharin, "2233445566778p", "8p", "Chinitsu Ryanpeiko Pinfu Tanyao", "Daisharin", 32000},
        {WYakuman_SuankoTanki, "222m444p666999s3z", "3z", "Suanko", "SuankoTanki", 64000},
        {WYakuman_Daisushi, "1m111222444z Pon:333z", "1m", "Shosushi", "Daisushi", 64000},
        {WYakuman_JunseiChurenpohtoh, "1112345678999m", "5m", "Churenpohtoh", "JunseiChinrohtoh", 64000},
        {WYakuman_JunseiChurenpohtoh, "1123456789999m", "1m", "Churenpohtoh", "Churenpohtoh", 32000},
        {WYakuman_KokushimusoJusanmenmachi, "19m19p19s1234567z", "7z", "Kokushimuso", "KokushimusoJusanmenMachi",
         64000},
        {WYakuman_KokushimusoJusanmenmachi, "19m19p19s1234566z", "7z", "Kokushimuso", "Kokushimuso", 32000},
    };
    for (const auto& [rule, hand, tile, off, on, pointOn] : cases) {
        table.settings = {};
        // Open tanyao is on except in its own row, which must start without it; the reset above
        // keeps the rule of one row out of the next.
        table.settings[Kuitan] = rule == Kuitan ? kRuleOff : kRuleOn;
        EXPECT_EQ(Yaku(hand, tile), off) << hand;
        table.settings[rule] = kRuleOn;
        EXPECT_EQ(Yaku(hand, tile), on) << hand;
        EXPECT_EQ(Point(hand, tile), pointOn) << hand;
    }
}

// A call by anyone breaks the first turn and the turn after riichi: 0AnKan reduces Chiho to
// MenzenTsumo, 3Pon turns a double riichi into a plain one, and 2Chi costs Ippatsu. The winner's
// own next discard ends Ippatsu as well, and a robbed kan gives Chankan without it.
TEST_F(Hora, YakuOfTheSituation) {
    const struct {
        int seat;
        const char* log;
        AgariType type;
        const char* yaku;
    } cases[] = {
        {0, "0Tsumo", kTsumo, "Tenho"},
        {1, "0Tsumo 0Dahai 1Tsumo", kTsumo, "Chiho"},
        {1, "0Tsumo 0AnKan 0Tsumo 0Dahai 1Tsumo", kTsumo, "MenzenTsumo"},
        {1, "0Tsumo 0Dahai", kRon, "Renho"},
        {1, "0Tsumo 0Dahai 3Pon 3Dahai", kRon, "役がないと和了できません"},
        {0, "0Tsumo 0Reach 0Dahai 1Tsumo 1Dahai", kRon, "DoubleReach Ippatsu"},
        {1, "0Tsumo 0Dahai 1Tsumo 1Reach 1Dahai 2Chi 2Dahai", kRon, "DoubleReach"},
        {1, "0Tsumo 0Dahai 3Pon 3Dahai 1Tsumo 1Reach 1Dahai 1Tsumo", kTsumo, "Reach Ippatsu MenzenTsumo"},
        {1, "1Tsumo 1Dahai 1Tsumo 1Reach 1Dahai 1Tsumo 1Dahai 2Tsumo 2Dahai", kRon, "Reach"},
        {1, "1Tsumo 1Dahai 1Tsumo 1Reach 1Dahai 2Tsumo 2KaKan", kRon, "Chankan Reach"},
        {1, "1Tsumo 1Dahai 1Tsumo 1AnKan 1Tsumo", kTsumo, "MenzenTsumo RinshanKaiho"},
        // Another seat's refusal costs the winner nothing.
        {1, "1Tsumo 1Dahai 2Tsumo 2KaKan 3RonReachImpossible", kRon, "Chankan"},
        {1, "1Tsumo 1Dahai 1Tsumo 1KaKan 2RonCancel 3RonReachImpossible 1Tsumo", kTsumo, "MenzenTsumo RinshanKaiho"},
    };
    table.settings[Local_Renho] = kRuleOn;
    for (const auto& row : cases) {
        seat = row.seat;
        table.playLog = Log(row.log);
        // Any seat's Reach entry counts here, so a row may log one for its winner alone. The seat
        // must be set before this line, because Winner() looks it up.
        Winner().reach = std::ranges::count(table.playLog, PlayLogType::Reach, &PlayLog::playLogType) > 0;
        EXPECT_EQ(Yaku(kPlainHand, kPlainWin, row.type), row.yaku) << row.log;
    }
}

TEST_F(Hora, TheLastTileIsAYakuUnlessItReplacesAKan) {
    table.Turn = 0;
    EXPECT_EQ(Yaku(kPlainHand, kPlainWin, kRon), "Houtei");
    EXPECT_EQ(Yaku(kPlainHand, kPlainWin, kTsumo), "MenzenTsumo Haitei");
    // The winner's own kan comes just before the draw, so this is a replacement tile and Haitei is
    // not named.
    table.playLog = Log("1Tsumo 1AnKan 1Tsumo");
    EXPECT_EQ(Yaku(kPlainHand, kPlainWin, kTsumo), "MenzenTsumo RinshanKaiho");
}

TEST_F(Hora, ThirteenUnconnectedTilesWinOnTheFirstDrawOnly) {
    const auto matches = [&](const char* text, const char* log) {
        table.playLog = Log(log);
        const HaiList hand = Hand(text);
        // JudgeMatch gets all fourteen tiles, with the winning one among them, written last.
        return ShisanPuto::JudgeMatch(hand, hand.back(), table, seat).has_value();
    };
    EXPECT_TRUE(matches("147m258p369s12344z", "0Tsumo 0Dahai 1Tsumo"));
    EXPECT_FALSE(matches("147m258p369s12344z", "0Tsumo 0Dahai 3Pon 3Dahai 1Tsumo"));
    EXPECT_FALSE(matches("146m258p369s12344z", "0Tsumo 0Dahai 1Tsumo"));
    EXPECT_FALSE(matches("147m258p369s12345z", "0Tsumo 0Dahai 1Tsumo"));
}

// Scored as the game offers it and the checker answers: under the house rule, on a hand that does not win otherwise.
TEST_F(Hora, ThirteenUnconnectedTilesScoreOneYakumanUnderTheirRule) {
    const auto score = [&](const char* text) -> std::string {
        table.playLog = Log("0Tsumo 0Dahai 1Tsumo");
        const HaiList tiles = Hand(text);
        const HaiList hand(tiles.begin(), tiles.end() - 1);
        const auto won = MahjongUtil::ShisanPutoHora(hand, tiles.back(), table, seat);
        if (!won) return "none";
        return std::string(won->MankanText()) + " " + std::to_string(won->point) + " " +
               std::string(ToString(won->matchiYakuList.at(0).YakuManName()));
    };
    EXPECT_EQ(score("147m258p369s12344z"), "none");
    table.settings[Local_ShisanPuto] = kRuleOn;
    EXPECT_EQ(score("147m258p369s12344z"), "役満 32000 ShisanPuto");
    EXPECT_EQ(score("146m258p369s12344z"), "none");
    // Thirteen orphans have no partial run either; they complete the hand, and the win check scores them.
    EXPECT_EQ(score("19m19p19s12345677z"), "none");
}

TEST_F(Hora, FuLines) {
    const auto fu = [&](const char* hand, const char* tile, AgariType type) {
        const TensuInfo score = Win(hand, tile, type).value();
        return Lines(score.fuTypeList) + " = " + std::to_string(score.fuPoint);
    };
    // The sum is rounded up to the next ten: 20 + 10 + 4 + 2 is 36 and gives 40. Seven pairs keep
    // their flat 25.
    EXPECT_EQ(fu("234m46p555678s88m", "5p", kRon), "副底 20符, 門前加符 10符, 暗刻中張牌 4符, 嵌張待ち 2符 = 40");
    EXPECT_EQ(fu("234m45p678s88m AnKan:4444z", "6p", kTsumo), "副底 20符, ツモ符 2符, 暗槓幺九牌 32符 = 60");
    EXPECT_EQ(fu("234m99s55z KaKan:7777z Pon:222p", "9s", kRon),
              "副底 20符, 明槓幺九牌 16符, 明刻中張牌 2符, 明刻幺九牌 4符, 雀頭三元牌 2符 = 50");
    EXPECT_EQ(fu("34m345p456678s55m", "2m", kTsumo), "平和ツモ 20符 = 20");
    EXPECT_EQ(fu("1133m557p99s1122z", "7p", kRon), "七対子 25符 = 25");
    EXPECT_EQ(fu("34m55p234345s Chi:678s", "2m", kRon), "副底 20符, 食い平和形 10符 = 30");
    // For East in an East round 11z is both seat and round wind, so the pair earns two lines; the
    // sum of 26 gives 30.
    seat = 0;
    EXPECT_EQ(fu("234m45p123678s11z", "6p", kTsumo), "副底 20符, ツモ符 2符, 雀頭門風牌 2符, 雀頭圏風牌 2符 = 30");
}

TEST_F(Hora, HanLines) {
    const auto han = [&] { return Lines(Win("34m340p456s55m111z", "2m").value().hanTypeList); };
    seat = 0;
    // The first entry is the plain dora and the rest are kan dora. The hand holds two 5m and a red
    // 5p, so the lines are 2 and 2 + 1 = 3; the ura list splits likewise, three 1z and then one
    // 4s.
    table.doraHaiList = Hand("5m5m5p");
    table.uraDoraHai = Hand("1z4s");
    EXPECT_EQ(han(), "東 2翻, ドラ2 2翻, カンドラ3 3翻");
    table.settings[Akadora] = kRuleOn;
    table.playLog = Log("0Tsumo 0Dahai 0Tsumo 0Reach 0Dahai 0Tsumo 0Dahai");
    Winner().reach = true;
    EXPECT_EQ(han(), "立直 1翻, 東 2翻, ドラ2 2翻, カンドラ3 3翻, 裏ドラ3 3翻, カン裏ドラ 1翻, 赤ドラ 1翻");
    simulation = true;
    EXPECT_EQ(han(), "立直 1翻, 東 2翻, ドラ2 2翻, カンドラ3 3翻, 赤ドラ 1翻");
}

TEST_F(Hora, PointsAndLimits) {
    const struct {
        int han, point, dealerPoint;
        const char* limit;
    } cases[] = {{1, 1000, 1500, ""},           {4, 7700, 11600, ""},         {5, 8000, 12000, "満貫"},
                 {6, 12000, 18000, "跳満"},     {7, 12000, 18000, "跳満"},    {8, 16000, 24000, "倍満"},
                 {10, 16000, 24000, "倍満"},    {11, 24000, 36000, "三倍満"}, {13, 32000, 48000, "数え役満"},
                 {70, 32000, 48000, "数え役満"}};
    for (const auto& [han, point, dealerPoint, limit] : cases) {
        // The hand holds a single 1p, so each listed copy adds one han: five han means pinfu and
        // four dora.
        table.doraHaiList.assign(han - 1, Hai("1p"));  // On top of pinfu, at 30 fu.
        seat = 1;
        EXPECT_EQ(Point("34m123p456678s55m", "2m"), point) << han;
        EXPECT_EQ(Win("34m123p456678s55m", "2m")->MankanText(), limit) << han;
        seat = 0;
        EXPECT_EQ(Point("34m123p456678s55m", "2m"), dealerPoint) << han;
    }
}

TEST_F(Hora, ASelfDrawIsPricedAsTheRonItWouldBe) {
    // The settlement splits it later; shares rounded up on their own would give 1100, 1500 and 2100.
    const struct {
        int seat;
        const char *hand, *tile;
        int point;
    } cases[] = {
        {1, "234m45p123678s11z", "6p", 1000},
        {1, "123m456p789s23s55m", "1s", 1300},
        {0, "123m456p789s23s55m", "1s", 2000},
    };
    // The second hand has 2 han at 20 fu, a base of 320: times four is 1280, rounded up to 1300,
    // and for the dealer times six is 1920, rounded up to 2000.
    for (const auto& [winner, hand, tile, point] : cases) {
        seat = winner;
        EXPECT_EQ(Point(hand, tile, kTsumo), point) << hand;
    }
}

TEST_F(Hora, MarkingARonInOneReadingLeavesTheOthersAlone) {
    table.playLog = Log("1Tsumo 1Dahai 1Tsumo 1Reach 1Dahai 1Tsumo 1Dahai");
    Winner().reach = true;
    // Cut with a 99p head it has 678 in three suits and a second 678p: 5 han, 8000. A 66p head
    // gives 789p twice and 3 han.
    EXPECT_EQ(Point("67m66778899p678s", "8m"), 8000);
    Winner().reach = false;
    // As runs it is chanta with ipeiko, 3 han at 40 fu; as three concealed triplets it would be 2
    // han at 50 fu, 3200.
    EXPECT_EQ(Point("777888999p12s44z", "3s"), 5200);
}

TEST_F(Hora, OfEqualReadingsTheOneShownHasTheWinningTileInItsWait) {
    // The head may be cut before the run or after it, which decides the copy that each one gets.
    const MentsuComp shown = Win("234m345p678s3455s", "5s").value().mentsuComp;
    // The finished hand has three tiles of the kind 5s: two make the head, and the copy just won
    // must be the one in the run.
    const auto holder = std::ranges::find_if(shown.AllMentsu(), [&](auto& group) { return group.Holds(shown.Last()); });
    EXPECT_EQ(ToString(holder->HaiList()), "345s");
}

TEST_F(Hora, AYakumanOfItsOwnBeatsACountedOneAndTheEighthWin) {
    // Read as runs of 234m the hand has 3 x 4 + 3 x 4 = 24 dora, enough for a counted yakuman of
    // equal points, so the tie has to go to Suanko.
    table.doraHaiList = Hand("2222m3333m");
    EXPECT_EQ(Yaku("222333444m555p6s", "6s"), "Suanko");
    seat = 0;
    table.settings[Local_Parenchan] = kRuleOn;
    table.RenchanOyaCount = 7;
    EXPECT_EQ(Yaku("222333444m555p6s", "6s"), "Suanko");
}

TEST_F(Hora, TheDealersEighthWin) {
    seat = 0;
    table.settings[Local_Parenchan] = kRuleOn;
    const auto point = [&] { return Point("34m123p456678s55m", "2m"); };
    table.RenchanOyaCount = 6;
    EXPECT_EQ(point(), 1500);
    table.RenchanOyaCount = 7;
    EXPECT_EQ(point(), 48000);
    table.isReplay = true;
    EXPECT_EQ(point(), 1500);
    // In a replay the count by itself does not raise the price; with publishedHan at 0 it does,
    // though not for seat 1 below.
    table.publishedHan = 0;
    EXPECT_EQ(point(), 48000);
    seat = 1;
    EXPECT_EQ(point(), 1000);
}

TEST_F(Hora, ARefusalHasAReasonAndAnIncompleteHandNone) {
    table.doraHaiList = Hand("999s");
    EXPECT_EQ(Yaku(kPlainHand, "5s"), "");
    EXPECT_EQ(Yaku(kPlainHand, kPlainWin), kNoYakuError);

    table.settings[HanShibari] = kRuleOn;
    table.Honba = 4;
    EXPECT_EQ(Yaku(kPlainHand, kPlainWin, kTsumo), "MenzenTsumo");
    // At five counters two han of yaku are needed: a self-draw alone fails even with nine dora
    // from the 999s, while Pinfu Tanyao passes.
    table.Honba = 5;
    EXPECT_EQ(Yaku(kPlainHand, kPlainWin, kTsumo), kHanShibariError);
    EXPECT_EQ(Yaku("34m345p456678s55m", "2m"), "Pinfu Tanyao");
}

TEST_F(Hora, FuritenBarsARonOnly) {
    const auto expectFuriten = [&](bool furiten) {
        table.settings[FuritenAgari] = kRuleOff;
        EXPECT_EQ(Yaku("34m345p456678s88m", "2m") == kFuritenError, furiten);
        EXPECT_TRUE(Win("34m345p456678s88m", "2m", kTsumo));
        table.settings[FuritenAgari] = kRuleOn;
        EXPECT_TRUE(Win("34m345p456678s88m", "2m"));
    };
    table.seats[0].daHaiAllList = Hand("25m");
    // Neither seat 0's discards, nor the winner's refusal before its riichi, nor seat 2's refusal
    // bars the win.
    table.playLog = Log("1Tsumo 1Dahai 1RonCancel 1Tsumo 1Reach 1Dahai 2RonCancel");
    expectFuriten(false);

    Winner().daHaiAllList = Hand("0m");  // The other end of the wait.
    expectFuriten(true);
    Winner().daHaiAllList.clear();
    Winner().doujunFuritenFlag = true;
    expectFuriten(true);
    Winner().doujunFuritenFlag = false;
    table.playLog.push_back({PlayLogType::RonReachImpossible, Hai("5m"), seat});
    expectFuriten(true);
}

TEST_F(Hora, TheDeveloperLogHearsReadingsAndFuriten) {
    std::vector<std::string> heard;
    table.debugLog = [&](const std::string& text) { heard.push_back(text); };
    table.debugMode = true;
    Winner().playerName = "CPU";
    Win("34m345p456678s88m", "2m");
    Winner().daHaiAllList = Hand("5m");
    Win("34m345p456678s88m", "2m");
    // Exactly one entry per Win is expected; the second ends with the 5m discard that blocks the
    // win on 2m.
    EXPECT_THAT(heard, ElementsAre(testing::HasSubstr("計30符\n平和 1翻\n断ヤオ 1翻\n計2翻\n計2000点\n"),
                                   "南 CPU\nフリテンであがれない\n 捨てた牌であがっている\nM5"));
}

}  // namespace
}  // namespace rules
