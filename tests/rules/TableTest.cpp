/*
 * Checks the questions that rule code asks about a table: what an indicator points to, which tiles
 * a seat has not seen, which are safe or furiten, and which abortive draws apply. The tests fill a
 * TableView by hand, with seats from tile text and playLog from entries such as "0Dahai:1z", made
 * of a seat number, an action and a tile. The utilities read that state, and tile results are
 * compared as text so that a failure shows in the same notation. Numerals and the printed names of
 * log entries and yaku close the set.
 */
#include "Fixtures.h"
#include "rules/table/SpecialRyukyokuUtil.h"
#include "rules/table/TableUtil.h"
#include "rules/util/Kansuji.h"
#include "rules/yaku/YakuName.h"

namespace rules {
namespace {

// The red five 0m counts as a 5m and gives 6m, while a 9 wraps to the 1 of its own suit. Honours
// form two separate cycles: 1234z becomes 2341z and 567z becomes 675z.
TEST(Table, AnIndicatorPointsToTheNextKindOfItsCycle) {
    HaiList dora = Hand("109m9p9s134567z");
    for (IHai& hai : dora) hai = MahjongUtil::DoraToDoraHyouji(hai);
    EXPECT_EQ(ToString(dora), "261m1p1s241675z");
}

TEST(Table, UnseenTiles) {
    TableView table = EmptyTable();
    table.seats[0] = Seat("11m");
    table.seats[0].tsumo = Hai("0p");
    table.seats[1] = Seat("1m9s Pon:777z");
    table.seats[1].tsumo = Hai("9p");
    table.seats[2].kawa = Hand("1m");
    table.seats[2].daHaiAllList = Hand("1m7z");
    table.yama = Hand("55p3s");
    table.doraHyoujiHaiList = Hand("5p");

    // The wall comes first, less one 5p for the open indicator, then the concealed 1m9s of seat 1.
    // The 9p that seat 1 has just drawn is not in this list.
    EXPECT_EQ(ToString(MahjongUtil::GetUnOpenhaiList(table, 0)), "5p3s1m9s");
    const IdCount unseen = MahjongUtil::GetUnOpenhaiCount(table, 0);
    // Counts start at four and lose what seat 0 can see: 1m is 4 - 2 in hand - 1 in the river = 1,
    // and 5p is 4 - the red five - the indicator = 2. The tiles in daHaiAllList take nothing more
    // off, or 1m would be 0.
    const std::pair<const char*, int> expected[] = {{"1m", 1}, {"5p", 2}, {"7z", 1}, {"9s", 4}, {"9p", 4}};
    for (const auto& [kind, count] : expected) EXPECT_EQ(unseen[Hai(kind).Id()], count) << kind;
    // Id 9 is a gap between 9m (8) and 1p (10), so it must not start from four.
    EXPECT_EQ(unseen[9], 0);
}

TEST(Table, TheTileAboutToBeDiscardedCountsForFuriten) {
    SeatView player;
    player.daHaiAllList = Hand("0m");
    // The waits are 8m, 5m and 2m, given as ids. The discarded 0m blocks 5m, the 8m in hand is
    // about to go, and 2m drops out because it was not discarded.
    EXPECT_EQ(KindsText(MahjongUtil::DahaiFuritenCheck(player, std::array{7, 4, 1}, Hai("8m"))), "85m");
}

TEST(Table, SafeTilesAreThoseOfAllOthersAndTheLatestDiscard) {
    TableView table = EmptyTable();
    EXPECT_EQ(KindsText(SafePaiUtil::SafePaiSearch(table, 0)), "");
    table.seats[0].daHaiAllList = Hand("9s2p");
    table.seats[1].daHaiAllList = Hand("1z5m9s");
    table.seats[2].daHaiAllList = Hand("1z0m9s");
    table.seats[3].daHaiAllList = Hand("1z5m3p");
    table.playLog = Log("2Dahai:9s 3Dahai:3p 0Tsumo 0Dahai:2p");
    // Seats 1 to 3 share 5m and 1z, with 0m matching 5m, while 9s is missing from seat 3. The
    // search then adds 3p, the latest discard of another seat, passing over seat 0's own 2p and
    // not reaching back to 9s.
    EXPECT_EQ(KindsText(SafePaiUtil::SafePaiSearch(table, 0)), "5m1z3p");
    table.playLog = Log("3Dahai:1z");
    // 1z is already among the shared kinds, so the latest discard does not list it twice.
    EXPECT_EQ(KindsText(SafePaiUtil::SafePaiSearch(table, 0)), "5m1z");
    EXPECT_EQ(KindsText(SafePaiUtil::SafePaiSearch(table, -1)), "");
}

// Draws and a riichi between the discards do no harm. A different wind, four equal dragons, a
// concealed kan in between or a missing fourth discard each prevent the draw.
TEST(AbortiveDraw, FourWinds) {
    const std::pair<const char*, bool> cases[] = {
        {"0Tsumo 0Dahai:1z 1Reach 1Dahai:1z 2Dahai:1z 3Dahai:1z", true},
        {"0Dahai:1z 1Dahai:2z 2Dahai:1z 3Dahai:1z", false},
        {"0Dahai:5z 1Dahai:5z 2Dahai:5z 3Dahai:5z", false},
        {"0Dahai:1z 1AnKan 1Dahai:1z 2Dahai:1z 3Dahai:1z", false},
        {"0Dahai:1z 1Dahai:1z 2Dahai:1z", false},
    };
    TableView table = EmptyTable();
    table.currentPlayer = 3;
    for (const auto& [log, isDraw] : cases) {
        table.playLog = Log(log);
        EXPECT_EQ(SpecialRyukyokuUtil::SuFuRenda(table), isDraw) << log;
    }
}

TEST(AbortiveDraw, NineTerminals) {
    const auto mayDeclare = [](int seat, const char* drawn, const char* log) {
        TableView table = EmptyTable();
        // These thirteen tiles hold eight kinds of terminals and honours: 1m, 9m, 1p, 9p, 1s, 9s,
        // 1z and 2z. A drawn 7z makes the required nine, while a drawn 1z repeats a kind and
        // leaves eight.
        table.seats[seat].teHai = Hand("123459m19p159s12z");
        table.seats[seat].tsumo = Hai(drawn);
        table.playLog = Log(log);
        return SpecialRyukyokuUtil::KyushuKyuhai(table, seat);
    };
    EXPECT_TRUE(mayDeclare(0, "7z", "0Tsumo"));
    EXPECT_TRUE(mayDeclare(1, "7z", "0Tsumo 0Dahai 1Tsumo"));
    EXPECT_FALSE(mayDeclare(0, "1z", "0Tsumo"));
    // The right is lost after any call, even the seat's own concealed kan, and after the seat's
    // own first discard.
    EXPECT_FALSE(mayDeclare(0, "7z", "0Tsumo 0AnKan 0Tsumo"));
    EXPECT_FALSE(mayDeclare(2, "7z", "0Tsumo 0Dahai 1Chi 1Dahai 2Tsumo"));
    EXPECT_FALSE(mayDeclare(1, "7z", "1Tsumo 1Dahai 1Tsumo"));
}

TEST(AbortiveDraw, FourKansOfMoreThanOneSeat) {
    const auto isDraw = [](const char* first, const char* second) {
        TableView table;
        table.seats = {Seat(first), Seat(second)};
        return SpecialRyukyokuUtil::SukanNagare(table);
    };
    // Three kans plus one makes four across two seats. Four held by one seat do not end the hand,
    // and a pon does not count towards the number.
    EXPECT_TRUE(isDraw("AnKan:1111m KaKan:2222m DaiMinKan:3333m", "AnKan:4444m"));
    EXPECT_FALSE(isDraw("AnKan:1111m KaKan:2222m DaiMinKan:3333m AnKan:4444m", "Pon:555m"));
    EXPECT_FALSE(isDraw("AnKan:1111m KaKan:2222m", "AnKan:4444m Pon:555m"));
}

// A leading one is dropped before 十, 百 and 千 but kept before 万 and 億. 110000 is read as eleven
// groups of ten thousand, 十一 then 万, and empty places are skipped, as in 20015.
TEST(Texts, KanjiNumerals) {
    const std::pair<int, const char*> cases[] = {{0, "零"},
                                                 {-3, ""},
                                                 {1, "一"},
                                                 {10, "十"},
                                                 {110, "百十"},
                                                 {1001, "千一"},
                                                 {20015, "二万十五"},
                                                 {110000, "十一万"},
                                                 {100000001, "一億一"},
                                                 {12345, "一万二千三百四十五"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(MahjongUtil::GetKansuji(number), text);
}

TEST(Texts, EveryLogEntryHasANameAndAnUnknownYakuNone) {
    // The seat wind comes from the argument, not from the seat number in the entry: seat 0 prints
    // as 東家 here and as 北家 below.
    EXPECT_EQ(Log("0Dahai:1m")[0].Print(Fan::Ton), "東家 打牌 M1\n");
    EXPECT_EQ(Log("0RonReachImpossible:7z")[0].Print(Fan::Pe), "北家 立直後ロン不可 Chun\n");
    EXPECT_EQ(YakuNameExtentions::GetName(YakuName(33)), "");
    EXPECT_EQ(YakuManNameExtentions::GetName(YakuManName(-1)), "");
}

}  // namespace
}  // namespace rules
