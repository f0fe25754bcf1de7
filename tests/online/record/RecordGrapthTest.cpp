/*
 * Checks the chain from a finished game to the graph of recent results. The reporter appends each
 * live game to one saved string as type, rank and points, joined by `^` and separated by `|`. The
 * graph reads that string when it is mounted, so tests store it first.
 */
#include "online/record/RecordGrapthManager.h"
#include "store/saved/SaveData.h"
#include "support/scene/SceneTest.h"

namespace online {
namespace {

using testing::ElementsAre;

class RecordGrapthTest : public SceneTest {
protected:
    RecordGrapthManager& Open(const QString& stored) {
        store::SaveData::RecordGrapthData.Set(stored);
        return Mount<RecordGrapthManager>();
    }
};

TEST_F(RecordGrapthTest, OnlyLiveGamesAreAppended) {
    RecordGrapthReporter reporter;
    reporter.GameFinished({.replayed = false, .battleType = 0, .rank = 2, .point = 31200});
    // The replayed game has a type of its own, so it would be easy to spot if it were saved.
    reporter.GameFinished({.replayed = true, .battleType = 1, .rank = 3, .point = 20000});
    reporter.GameFinished({.replayed = false, .battleType = 2, .rank = 4, .point = -500});
    EXPECT_EQ(store::SaveData::RecordGrapthData(), "0^2^31200|2^4^-500");
}

TEST_F(RecordGrapthTest, DamagedGamesAreSkipped) {
    // Only the first and last entries are kept. The others aren't numbers, lack a field or name a
    // type without a tab. The huge score must fill its column without exceeding it.
    auto& graph = Open("0^1^25000|x|7^1^1|-1^1^1|0^2|0^a^1|0^9^2147483647");
    RunFor(1);
    ASSERT_EQ(graph.recordGrapthNodeList->Count(), 2);
    EXPECT_EQ(graph.recordGrapthNodeList->At(1)->image->FillAmount(), 1);
}

TEST_F(RecordGrapthTest, ATabAveragesItsLastTenGames) {
    // Eleven games are stored, and the oldest, with 0 points, must drop out: (9 * 25000 + 30000) /
    // 10 = 25500, and (5 * 1 + 5 * 2) / 10 = 1.50.
    auto& graph = Open("0^4^0|" + QString("0^1^25000|").repeated(5) + QString("0^2^25000|").repeated(4) + "0^2^30000");
    EXPECT_EQ(graph.recordGrapthNodeList->Count(), 10);
    EXPECT_EQ(graph.pointAve->Text(), "25500");
    EXPECT_EQ(graph.rankAve->Text(), "1.50");
    EXPECT_FALSE(graph.nonData->IsActive());

    Step(3);
    graph.tabButton->Choose(1);
    RunFor(1);
    EXPECT_EQ(graph.recordGrapthNodeList->Count(), 0);
    EXPECT_EQ(graph.pointAve->Text(), " - ");
    EXPECT_TRUE(graph.nonData->IsActive());
}

TEST_F(RecordGrapthTest, ColumnsGrowOneAfterTheOtherAndJoinTheirDots) {
    const auto columns = Open("0^4^10000|0^1^40000|0^2^80000").recordGrapthNodeList->All();
    ASSERT_TRUE(RunUntil([&] { return columns[0]->ten->IsActive(); }));
    EXPECT_FALSE(columns[2]->image->IsActive());
    RunFor(1);

    std::vector<double> fills;
    for (const RecordGrapthNode* column : columns) fills.push_back(column->image->FillAmount());
    EXPECT_THAT(fills, ElementsAre(0, 0.5, 1));
    EXPECT_EQ(columns[2]->point->Text(), "80000");
    // One column to the right and up from 0 to 0.5. The last column has no neighbour, so its line
    // is null.
    EXPECT_EQ(columns[0]->Line(), QPointF(1, 0.5));
    EXPECT_TRUE(columns[2]->Line().isNull());
}

TEST_F(RecordGrapthTest, TheHelpOpensOnTheFirstVisitOnly) {
    EXPECT_TRUE(Open("").helpDialog->IsActive());
    EXPECT_FALSE(Open("").helpDialog->IsActive());
}

}  // namespace
}  // namespace online
