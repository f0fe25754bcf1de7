/*
 * Checks the advice texts for overtaking or keeping the lead, seen from seat 0, the user. `Table`
 * builds the standing from points, dealer, first dealer and sticks, and the tests compare the
 * texts that it gives for a self-draw or a ron.
 */
#include "table/dialogs/aids/Comeback.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

namespace table {
namespace {

/// `first` dealt the game's first hand.
Comeback Table(std::array<int, 4> points, int dealer, int first, int honba = 0, int deposit = 0) {
    Comeback table{.seats = {}, .honba = honba, .kyotakuPoint = deposit};
    // Adding 4 keeps the remainder from going negative: with `first` 1, seat 0 gets 3 and seat 1
    // gets 0.
    for (int i = 0; i < 4; ++i) table.seats[i] = {points[i], i == dealer, static_cast<rules::Fan>((i + 4 - first) % 4)};
    return table;
}

TEST(Comeback, TheSmallestSelfDrawThatOvertakes) {
    const std::array behind{25000, 27000, 24000, 24000};
    // The gap is 2000: the win brings 400 + 400 + 800 = 1600 and the leader pays 400 of it, which
    // makes a tie.
    EXPECT_EQ(Table(behind, 2, 0).TsumoText(), "400 - 800以上の\nツモ和了") << "a tie goes to the earlier dealer";
    EXPECT_EQ(Table(behind, 2, 1).TsumoText(), "500 - 1000以上の\nツモ和了");
    EXPECT_EQ(Table(behind, 1, 0).TsumoText(), "400 - 700以上の\nツモ和了") << "a dealing leader pays half";
    EXPECT_EQ(Table(behind, 2, 1, 1).TsumoText(), "400 - 700以上の\nツモ和了") << "a counter is worth 400";
    EXPECT_EQ(Table(behind, 2, 1, 0, 1000).TsumoText(), "300 - 500以上の\nツモ和了");
    EXPECT_EQ(Table(behind, 0, 1).TsumoText(), "2000以上の\nツモ和了");
    EXPECT_EQ(Table({0, 100000, 0, 0}, 2, 0).TsumoText(), "ダブル役満\n目指して\nツモ和了");
}

TEST(Comeback, ARonOnTheLeaderCountsTwice) {
    const Comeback table = Table({20000, 24000, 30000, 26000}, 1, 1);
    // 5200 from the leader closes 10400 of the 10000 between them.
    EXPECT_EQ(table.RonText(2), "5200以上の\nロン和了");
    EXPECT_EQ(table.RonText(1), "12000以上の\nロン和了");
    EXPECT_EQ(Table({0, 100000, 0, 0}, 2, 0).RonText(2), "ダブル役満目指して\nロン和了");
}

TEST(Comeback, ALeaderIsToldWhatNotToDealIn) {
    const std::array ahead{29000, 25000, 23000, 23000};
    EXPECT_EQ(Table(ahead, 2, 1).RonText(1), "2000以上の\n放銃をしない");
    // Seat 1 now deals, but the tie is still the user's, who dealt first.
    EXPECT_EQ(Table(ahead, 1, 0).RonText(1), "2400以上の\n放銃をしない");
    EXPECT_EQ(Table({200000, 0, 0, 0}, 0, 0).RonText(3), "ダブル役満以上の\n放銃をしない");
}

}  // namespace
}  // namespace table
