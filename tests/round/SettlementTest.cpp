/*
 * Checks what a finished hand pays, which hand follows and when the game ends. Two tests call the
 * payment functions directly; the others stage a hand with a HandScript, let the table play it
 * out, and compare the table, the shared state and what the spy recorded. The rows of kEndings
 * share one test body, while GameEndTest varies points, round and house rules around the end of a
 * game.
 */
#include "round/script/StagedSeat.h"
#include "support/round/Hands.h"
#include "support/round/RoundTest.h"

namespace {

using namespace hands;
using game::HandScript;
using game::SeatPoints;
using rules::Fan;
using enum rules::SettingType;

TEST(PaymentsTest, EachShareOfATsumoIsRoundedUp) {
    const auto change = [](int winner, int point) { return game::PayTsumo({winner, point}, 0, {}).pointChenge; };
    // The dealer pays half and the others a quarter, each share rounded up to 100: of 1000 points
    // that is 500 and 250, so 300. The winner gets the sum of the shares, 1100, and not the
    // nominal value.
    EXPECT_EQ(change(1, 1000), (SeatPoints{-500, 1100, -300, -300}));
    EXPECT_EQ(change(1, 7700), (SeatPoints{-3900, 7900, -2000, -2000}));
    EXPECT_EQ(change(0, 11600), (SeatPoints{11700, -3900, -3900, -3900}));

    const game::WinPayments withSticks = game::PayTsumo({2, 8000}, 0, {.honba = 2, .kyotakuPoint = 1000});
    // Two honba cost each payer 200, so the dealer pays 4000 + 200. The winner gets 8000 + 600 +
    // 1000 = 9600. No seat pays for the deposit, hence the changes add up to 1000, and
    // tsumibouPlus holds the honba part alone.
    EXPECT_EQ(withSticks.pointChenge, (SeatPoints{-4200, -2200, 9600, -2200}));
    EXPECT_EQ(withSticks.tsumibouPlus, (SeatPoints{-200, -200, 600, -200}));
}

TEST(PaymentsTest, TheSettlementCutsTowardsZeroAndAddsUpToNothing) {
    EXPECT_EQ(game::SeisanPoints({35000, 30000, 25000, 18000}, {}), (SeatPoints{17, 0, -5, -12}));
    // Distances from 30000 are cut to whole thousands, so 25500 gives -4 and 18500 gives -11. The
    // uma adds 5, -5 and -10 to the lower three places, and the first takes the negated sum of the
    // rest: -(1 - 9 - 21) = 29.
    EXPECT_EQ(game::SeisanPoints({30000, 26000, 25500, 18500}, game::UmaPoints(5)), (SeatPoints{29, 1, -9, -21}));
}

/// Seat 1 draws and discards nothing but honours until the wall is empty; `interruption` follows its first discard.
std::string NagashiMoves(const std::string& interruption = ".2") {
    // A pon as the interruption costs seat 2 its draw, so such a script needs one more pass at its
    // end to empty the wall.
    std::string moves = ". +1z - " + interruption;
    // Eighteen discards of seat 1 use up a live wall of 70 tiles: 17 rounds of four draws, then
    // seats 0 and 1, so no passes follow the last turn. Dividing by 4 changes the honour before a
    // fifth copy would be needed: turns 4 to 7 draw 3z.
    for (int turn = 1; turn < 18; ++turn)
        moves += " . +" + std::to_string(2 + turn / 4) + "z - " + (turn < 17 ? ".2" : "");
    return moves;
}

struct Ending {
    const char* name;
    HandScript script;
    SeatPoints change;
    /// The hand that follows.
    int kyoku;
    // Goes up by one when the dealer stays, back to 0 when a child wins, and is carried over when
    // a draw passes the deal: FourWinds starts with 2 and expects 2.
    int honba;
    // Riichi sticks left on the table. They are not part of `change`: after four riichi that is
    // zero while 4000 lie here.
    int deposit = 0;
    /// The last announcement.
    const char* word = "ron";

    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.script.moves; }
};

// clang-format off
const Ending kEndings[] = {
    {"HeadBump",
     {.hands = {"", kPinfu, kOtherPinfu}, .moves = "+8m - ron", .honba = 1, .kyotakuPoint = 1000},
     {-2300, 3300, 0, 0}, 2, 0},
    {"DoubleRon",
     {.hands = {"", kPinfu, "", kMangan}, .moves = "+8m - ron ron", .honba = 1, .kyotakuPoint = 1000,
      .houseRules = {{Daburon, 1}}},
     {-10300, 3300, 0, 8000}, 2, 0},
    {"TripleRonPaid",
     {.hands = {"", kPinfu, kOtherPinfu, kMangan}, .moves = "+8m - ron ron ron", .houseRules = {{Daburon, 1}}},
     {-12000, 2000, 2000, 8000}, 2, 0},
    {"TripleRonAborts",
     {.hands = {"", kPinfu, kOtherPinfu, kMangan}, .moves = "+8m - ron ron ron",
      .houseRules = {{Daburon, 1}, {Ryukyoku_TripleRon, 1}}},
     {}, 1, 1, 0, "tx_santyaho-"},
    {"RobbedKan",
     {.hands = {"", kPinfu, "", "88m1z"}, .moves = "+8m - pon3 -1z .3 +8m kakan:8m ron"},
     {0, 3900, 0, -3900}, 2, 0},
    {"RonOnTheRiichiTileReturnsTheStick",
     {.hands = {kWinds, kPinfu}, .moves = "+8m riichi - ron"},
     {-2000, 2000, 0, 0}, 2, 0},
    {"DealerTsumoOnTheReplacementTile",
     {.hands = {"111m234p567s3344z", "1m"}, .moves = ". + -1m kan0 +3z tsumo"},
     {2400, -800, -800, -800}, 1, 1, 0, "tsumo"},
    {"FourWinds",
     {.moves = "+1z - +1z - +1z - +1z -", .honba = 2, .houseRules = {{Ryukyoku_Sufurenda, 1}}},
     {}, 2, 2, 0, "tx_su-hu-renda"},
    {"NineTerminalsOfTheDealer",
     {.hands = {"19m19p19s123z"}, .moves = "+ kyushu", .houseRules = {{Ryukyoku_KyushuKyuhai, 1}}},
     {}, 1, 1, 0, "tx_kyuusyukyuuhai"},
    {"NineTerminalsOfAChild",
     {.hands = {"", "19m19p19s123z"}, .moves = ". + kyushu", .houseRules = {{Ryukyoku_KyushuKyuhai, 1}}},
     {}, 2, 0, 0, "tx_kyuusyukyuuhai"},
    {"ThirteenUnconnectedOfAChild",
     {.hands = {"", "147m258p369s1234z"}, .moves = ". +4z tsumo", .houseRules = {{Local_ShisanPuto, 1}}},
     {-16000, 32000, -8000, -8000}, 2, 0, 0, "tsumo"},
    {"FourRiichi",
     {.hands = {kWinds, kPinfu, kOtherPinfu, kMangan}, .moves = "+5z riichi - +5z riichi - +5z riichi - +5z riichi -",
      .houseRules = {{Ryukyoku_FourReach, 1}}},
     {}, 1, 1, 4000, "tx_yoninri-ti"},
    {"FourKans",
     {.hands = {"11112222m", "33334444p"}, .moves = "+ ankan:1m + ankan:2m + - + ankan:3p + ankan:4p",
      .houseRules = {{Ryukyoku_Sukaikan, 1}}},
     {}, 2, 0, 0, "tx_su-kaikan"},
    {"NotenDealerPassesAndTheSticksStay",
     {.hands = {"", kPinfu}, .moves = "...", .honba = 2, .kyotakuPoint = 1000},
     {-1000, 3000, -1000, -1000}, 2, 2, 1000, ""},
    {"TenpaiDealerStays",
     {.hands = {kWinds, kPinfu}, .moves = "..."},
     {1500, 1500, -1500, -1500}, 1, 1, 0, ""},
    {"TenpaiDealerPassesByRule",
     {.hands = {kWinds, kPinfu, kOtherPinfu}, .moves = "...", .houseRules = {{OyaNagare, 2}}},
     {1000, 1000, 1000, -3000}, 2, 0, 0, ""},
    {"NotenDealerStaysByRule", {.moves = "...", .houseRules = {{OyaNagare, 0}}}, {}, 1, 1, 0, ""},
    {"NagashiManganPassesATenpaiDealer",
     {.hands = {kPinfu}, .moves = NagashiMoves(), .houseRules = {{NagashiMankan, 1}}},
     {-4000, 8000, -2000, -2000}, 2, 0, 0, ""},
    {"ACallSpoilsNagashiMangan",
     {.hands = {"", "", "11z5p"}, .moves = NagashiMoves("pon2 -5p .") + " .", .houseRules = {{NagashiMankan, 1}}},
     {}, 2, 0, 0, "Pon"},
};
// clang-format on

class EndingTest : public RoundTest, public testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, IsSettledOnceAndReplaysExactly) {
    const Ending& ending = GetParam();
    ASSERT_NO_FATAL_FAILURE(Play(ending.script));
    RunFor(2);
    EXPECT_THAT(spy.changes, testing::ElementsAre(ending.change));
    // Without any announcement the index is -1, for which value() returns an empty string; the
    // rows with an empty `word` rely on that.
    EXPECT_EQ(spy.words.value(spy.words.size() - 1), ending.word);
    EXPECT_EQ(State().Kyoku, ending.kyoku);
    EXPECT_EQ(State().Honba, ending.honba);
    EXPECT_EQ(State().KyotakuPoint, ending.deposit);
    EXPECT_TRUE(Table().nextKyokuButtons->IsActive());
    ExpectExactReplay();
}

INSTANTIATE_TEST_SUITE_P(, EndingTest, testing::ValuesIn(kEndings), [](const auto& row) { return row.param.name; });

using GameEndTest = RoundTest;

TEST_F(GameEndTest, BelowZeroEndsTheGameButZeroDoesNot) {
    HandScript script{.hands = {"", kPinfu}, .moves = "+8m - ron", .houseRules = {{PointMinus, 1}}};
    // The pinfu costs 2000, so seat 0 ends at exactly 0 here and at -100 with the 1900 below.
    script.points[0] = 2000;
    Play(script);
    EXPECT_FALSE(Table().shukyoku);

    script.points[0] = 1900;
    Play(script);
    EXPECT_TRUE(Table().shukyokuDialogOpenButton->IsActive());
    EXPECT_TRUE(Table().resultDialogActiveButton->IsActive());
    EXPECT_FALSE(Table().nextKyokuButtons->IsActive());
    EXPECT_THAT(spy.toasts, testing::ElementsAre("とびで終局になりました"));
}

TEST_F(GameEndTest, TheGameIsExtendedWhileNobodyHasTheTargetButNotPastNorth) {
    HandScript script{.hands = {"", kPinfu}, .moves = "+8m - ron", .kyoku = 4, .houseRules = {{ShibariEncho, 30000}}};
    Play(script);
    EXPECT_TRUE(Table().shibariEnchoDialog->IsActive());
    NextHand();
    ASSERT_TRUE(RunUntil([&] { return Table().CurrentPlayer(); }));
    EXPECT_EQ(Table().kyokuText->Text(), "南一局");
    EXPECT_EQ(Seat(0).Fan(), Fan::Pe);
    EXPECT_EQ(Seat(1).Point(), 27000);

    // 28000 + 2000 reaches the target, whereas the 27000 above fell short of it and led on to
    // South.
    script.points[1] = 28000;
    Play(script);
    EXPECT_TRUE(Table().shukyoku);

    // Again 27000 and short of the target, but three extra rounds have brought the game to North,
    // and there it stops.
    script.points[1] = 25000;
    script.ba = Fan::Pe;
    script.extraLastBa = 3;
    Play(script);
    EXPECT_TRUE(Table().shukyoku);
}

/// A seat that takes its time over the question whether to stop.
struct HesitantSeat : game::StagedSeat {
    using StagedSeat::StagedSeat;
    // Keeps the callback without calling it, so that the test can look at the table while the
    // question is open. `answer` is empty until then and must not be called earlier.
    void JudgeAgariDome(std::function<void(bool)> finish) override { answer = std::move(finish); }
    std::function<void(bool)> answer;
};

TEST_F(GameEndTest, TheDealerWhoWinsTheLastHandMayStopOrGoOn) {
    makeUser = [](game::MahjongManager& table) { return std::make_unique<HesitantSeat>(table, 0); };
    for (const bool stop : {true, false}) {
        Play({.hands = {kPinfu},
              .moves = ". +8m - ron",
              .kyoku = 4,
              .kyotakuPoint = 2000,
              .houseRules = {{AgariDome, 1}}});
        // Places in this report count from 1, as the "2" for a second place further down shows; 0
        // means that the game has no final place yet.
        EXPECT_EQ(spy.lines.back()["rank"], "0");
        EXPECT_FALSE(Table().resultDialogActiveButton->IsActive());

        static_cast<HesitantSeat&>(Seat(0)).answer(stop);
        EXPECT_EQ(Table().shukyoku, stop);
        EXPECT_EQ(Table().nextKyokuButtons->IsActive(), !stop);
        EXPECT_EQ(State().Honba, stop ? 0 : 1);
        EXPECT_EQ(spy.depositShown, 2000);
        EXPECT_EQ(State().KyotakuPoint, 0);
    }
}

TEST_F(GameEndTest, UmaIsAddedAndTheRewardsAreGrantedOnce) {
    Play({.moves = "...", .kyoku = 4, .points = {30000, 10000, 40000, 20000}, .houseRules = {{Uma, 5}}});
    // Listed from first to last place: 30000 gives 0 + 5, 20000 gives -10 - 5, 10000 gives -20 -
    // 10, and the first takes 40 to balance them.
    EXPECT_EQ((SeatPoints{Seat(2).seisanPoint, Seat(0).seisanPoint, Seat(3).seisanPoint, Seat(1).seisanPoint}),
              (SeatPoints{40, 5, -15, -30}));
    EXPECT_EQ(spy.lines.back()["rank"], "2");
    EXPECT_EQ(Counter(store::RecordType::userRank2Count), 1);
    EXPECT_EQ(Counter(store::RecordType::toufusenCount), 1);
    EXPECT_EQ(Counter(store::RecordType::userShukyokuPointMan), 5);

    spy.showStandings();
    spy.showStandings();
    EXPECT_THAT(spy.rewards, testing::ElementsAre(2));
}

TEST_F(GameEndTest, OfEqualSeatsTheEarlierDealerRanksHigher) {
    // The user deals the fourth hand, and so was North in the first.
    Play({.moves = "...", .kyoku = 4});
    EXPECT_EQ(Table().Ranking(), (game::Seats{&Seat(1), &Seat(2), &Seat(3), &Seat(0)}));
}

}  // namespace
