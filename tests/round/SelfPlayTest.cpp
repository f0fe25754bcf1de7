/*
 * Plays whole games by machine from fixed seeds and then replays the hands they left. The first
 * test copies state and record as each hand ends, checks the books against those copies and puts
 * them back for the replay; the second ties the course of a hand to its seed.
 */
#include "support/round/CheckTable.h"
#include "support/round/RoundTest.h"

namespace {

class SelfPlayTest : public RoundTest, public testing::WithParamInterface<int> {
protected:
    SelfPlayTest() : RoundTest(GetParam()) {}
};

TEST_P(SelfPlayTest, AGameUnderRandomRulesEndsAndEveryHandReplays) {
    RandomizeRules();
    std::vector<std::pair<game::GameState, game::ReproductionKyokuData>> played;
    ASSERT_TRUE(PlayGame([&] {
        RunFor(1);
        played.emplace_back(State(), Record());
        EXPECT_EQ(spy.changes.size(), played.size());
        EXPECT_EQ(PointTotal(Table()), 4 * State().DefaultPlayerPoint);
    }));
    EXPECT_EQ(Counter(store::RecordType::kyokuCount), std::ssize(played));
    EXPECT_EQ(spy.lines.size(), played.size());
    EXPECT_EQ(spy.games.size(), 1);

    for (const auto& hand : played) {
        // The replay works on the current state and record, which hold the last hand by now, so
        // the hand must be put back first.
        std::tie(State(), Record()) = hand;
        ExpectExactReplay();
    }
    EXPECT_THAT(device.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seed, SelfPlayTest, testing::Range(1, 13));

TEST(SeedTest, TheSameSeedPlaysTheSameHand) {
    const auto firstHand = [](int seed) {
        game::BareTable bare(seed);
        bare.StartGame();
        EXPECT_TRUE(bare.FinishHand());
        return game::ReproductionManager::Data();
    };
    EXPECT_EQ(firstHand(5), firstHand(5));
    EXPECT_NE(firstHand(5), firstHand(6));
}

}  // namespace
