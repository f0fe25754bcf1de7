/*
 * Checks the statistics screen against counters written directly into the store and against whole
 * games played by the engine. The screen has three tabs, each with its own pager. Helpers read a
 * page into a map from row name to text, or drag the pager and wait for it to snap. The largest
 * test plays seeded games, counts the results a second time from the hand records alone, and
 * expects the screen and the graph to agree.
 */
#include "online/record/RecordManager.h"

#include "online/record/RecordGrapthManager.h"
#include "round/table/MahjongManager.h"
#include "store/records/RecordData.h"
#include "support/scene/SceneTest.h"

namespace online {
namespace {

namespace RecordData = store::RecordData;
using game::MahjongManager;
using store::EventRecordType;
using store::RecordType;
using testing::ElementsAre;

class RecordManagerTest : public SceneTest {
protected:
    void Open() { record = &Mount<RecordManager>(); }
    RecordScrollManager& Pager(int tab) { return *record->recordScrollManager->At(tab); }

    /// A page's figures by their names.
    QMap<QString, QString> Figures(int tab, int page) {
        // Rows are keyed by name, so two rows with the same name would merge into one. The row
        // counts expected below therefore also prove that the names on a page differ.
        QMap<QString, QString> figures;
        for (const RecordSection* section : Pager(tab).content->At(page)->sections->All()) {
            for (const RecordNode* row : section->nodes->All()) figures[row->mainName->Text()] = row->countName->Text();
        }
        return figures;
    }
    void Drag(int tab, double pages) {
        Pager(tab).snapScrollRect->OnBeginDrag();
        Pager(tab).snapScrollRect->OnDrag(pages);
        Pager(tab).snapScrollRect->OnEndDrag();
        // Letting go starts a movement to the nearest page. Positions can be read only after it
        // has finished.
        RunFor(2);
    }

    RecordManager* record = nullptr;
};

TEST_F(RecordManagerTest, ANewUserSeesZerosInEveryRow) {
    Open();
    for (int page = 0; const int rows : {30, 41, 70}) {
        const auto figures = Figures(0, page++);
        EXPECT_EQ(figures.size(), rows);
        for (const QString& text : figures)
            EXPECT_THAT(text.toStdString(), testing::MatchesRegex("0(\\.00)?[^0-9a-z]+"));
    }
    // A rate with no games behind it is shown as a dash on the daily tab, not as zero percent.
    EXPECT_EQ(Figures(2, 0)["和了率"], " - ");
    EXPECT_EQ(Pager(1).content->At(1)->events->Count(), 0);
}

TEST_F(RecordManagerTest, TheDealInRowsIncludeTheHigherClasses) {
    // The stored counters don't overlap, while the rows mean "this much or more". Of 200 hands, 8
    // + 4 + 1 = 13 give 6.50%, 4 + 1 = 5 give 2.50% and 1 gives 0.50%.
    RecordData::SetKey(RecordType::kyokuCount, 200);
    RecordData::SetKey(RecordType::userHoujuKyokuCount3900, 8);
    RecordData::SetKey(RecordType::userHoujuKyokuCount7700, 4);
    RecordData::SetKey(RecordType::userHoujuKyokuCount11600, 1);
    Open();
    const auto figures = Figures(0, 1);
    EXPECT_EQ(figures["放銃3900以上率"], "6.50%");
    EXPECT_EQ(figures["放銃7700以上率"], "2.50%");
    EXPECT_EQ(figures["放銃11600以上率"], "0.50%");
}

TEST_F(RecordManagerTest, AnAbsurdTournamentIdDoesNotFreezeTheScreen) {
    // The list gets its length from the highest id seen, so without a limit this value would ask
    // for about two billion rows.
    RecordData::UpdateGetsureiKaiEventIDMax(INT_MAX);
    Open();
    EXPECT_LT(Pager(1).content->At(1)->events->Count(), 1000);
}

TEST_F(RecordManagerTest, EachTournamentHasARowAndDeletingThemSparesTheRest) {
    RecordData::SetKey(RecordType::kyokuCount, 7);
    RecordData::SetDailyData(EventRecordType::kyoku, 1, 3);
    RecordData::UpdateGetsureiKaiEventIDMax(4);
    // Four hands with one first and two second places: (1 + 2) / 4 is 75% and 1 / 4 is 25%. The
    // highest id, 4, is the second of the two rows.
    RecordData::SetGetsureiKaiData(EventRecordType::kyoku, 4, 4);
    RecordData::SetGetsureiKaiData(EventRecordType::topCount, 4, 1);
    RecordData::SetGetsureiKaiData(EventRecordType::secondCount, 4, 2);
    Open();
    const auto rows = Pager(1).content->At(1)->events->All();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]->mainName->Text(), "第2回");
    EXPECT_THAT(rows[1]->ContentText(), ElementsAre("4", "75.000%", "25.000%"));

    record->tabButton->Choose(RecordManager::GetsureiKai);
    record->deleteNode->Click();
    record->deleteButton->Click();
    Step();
    EXPECT_EQ(runtime->ActiveScene(), scene::SceneName::Record);
    // Deleting loads the Record scene again. The figures are read from a newly mounted screen, so
    // they come from the store.
    Open();
    EXPECT_EQ(Figures(1, 0)["プレイ回数"], "0");
    EXPECT_EQ(Figures(2, 0)["プレイ回数"], "3");
    EXPECT_EQ(Figures(0, 0)["局数"], "7回");
}

TEST_F(RecordManagerTest, EachAxisSnapsByItself) {
    auto& grid = Mount<SnapScrollRect>();
    grid.SetVPageNum(2);
    // The 0.05 sideways is too little to turn a page and the 0.3 down is enough. The second drag
    // checks that small sideways moves don't add up and that the last page down holds.
    for (int drag = 0; drag < 2; ++drag) {
        grid.OnBeginDrag();
        grid.OnDrag(0.05, 0.3);
        grid.OnEndDrag();
        RunFor(2);
        EXPECT_EQ(grid.HPosition(), 0);
        EXPECT_EQ(grid.VPosition(), 1);
    }
}

TEST_F(RecordManagerTest, PagesSnapAndStayWithinTheirTab) {
    Open();
    const struct {
        double drag;
        int page;
    } steps[] = {{-0.5, 0}, {0.05, 0}, {0.25, 1}, {-0.05, 1}, {9, 2}, {0.5, 2}};
    for (const auto& [drag, page] : steps) {
        Drag(0, drag);
        EXPECT_EQ(Pager(0).snapScrollRect->HPosition(), page) << drag;
    }
    EXPECT_FALSE(Pager(0).rightPageMoveObje->IsActive());

    record->tabButton->Choose(RecordManager::Daily);
    Drag(2, 0.5);
    // Page 5 doesn't exist on this tab, so the request must leave it at page 0.
    record->PageChengeCall(5);
    Step();
    EXPECT_EQ(Pager(2).snapScrollRect->HPosition(), 0);
    EXPECT_EQ(record->topText->Text(), "一局戦");

    record->tabButton->Choose(RecordManager::General);
    // The general tab was left on its last page and must come back with that page's title.
    EXPECT_EQ(record->topText->Text(), "役傾向");
}

/// What the user did, counted from the hand records and the points alone.
struct Tally {
    void CountHand(const game::ReproductionKyokuData& hand, int pointsAfter) {
        using enum game::ReproductionActionType;
        const auto count = [&](game::ReproductionActionType type) {
            return std::ranges::count_if(hand.recordReproductionList, [&](auto& act) { return act.Is(0, type); });
        };
        const game::ReproductionAction& last = hand.recordReproductionList.back();
        // A riichi whose tile was won on costs no stick.
        const auto& acts = hand.recordReproductionList;
        // A `Ron` action carries the seat that dealt the tile. Reach, the discard and then a `Ron`
        // for seat 0 therefore mean that the riichi tile itself was won on. The search covers the
        // last four actions, which leaves room for a second `Ron`.
        const auto lastReach = std::ranges::find_if(std::ranges::prev(acts.end(), 4, acts.begin()), acts.end(),
                                                    [](auto& act) { return act.Is(0, Reach); });
        const bool refunded = lastReach != acts.end() && lastReach + 2 < acts.end() && lastReach[2].Is(0, Ron);
        // The stick is added back, so a riichi isn't counted as a loss. If the user pays one and
        // then deals into 3900, the points fall by 4900 and the change is -3900, which still
        // counts as a big deal-in.
        const int change = pointsAfter - hand.playerPoint[0] + (refunded ? 0 : 1000 * count(Reach));

        ++hands;
        riichi += count(Reach) - refunded;
        melds += count(Chi) + count(Pon) + count(AnKan) + count(DaiMinKan);
        // The order of the cases matters: draws go first, then any gain is the user's win. After
        // that, a `Ron` for seat 0 is a deal-in and a tsumo is someone else's. A `Ron` between two
        // other players matches no case.
        if (last.actionType != Ron && last.actionType != TsumoAgari) {
            ++draws;
        } else if (change > 0) {
            ++wins;
            gains += change;
        } else if (last.Is(0, Ron)) {
            ++dealIns;
            losses -= change;
            bigDealIns += change <= -3900;
        } else if (last.actionType == TsumoAgari) {
            ++othersTsumo;
        }
    }

    int hands = 0, wins = 0, dealIns = 0, bigDealIns = 0, othersTsumo = 0, draws = 0, riichi = 0, melds = 0;
    int gains = 0, losses = 0, ranks = 0, finalPoints = 0;
};

TEST_F(RecordManagerTest, TheFiguresOfSeededGamesEqualATallyOfTheirRecords) {
    constexpr int kGames = 6;
    RecordGrapthReporter graphReporter;
    MahjongManager* table = nullptr;
    compose = [&](scene::SceneName) {
        auto screen = std::make_unique<MahjongManager>();
        screen->roles.reporters.push_back(&graphReporter);
        // Every load builds a new table that the runtime owns, so the plain pointer is renewed
        // here and is good until the next load.
        table = screen.get();
        return screen;
    };
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    Tally tally;
    for (int game = 0; game < kGames; ++game) {
        MahjongManager::Initialize();
        do {
            runtime->Load(scene::SceneName::Game);
            Step();
            ASSERT_TRUE(RunUntil([&] { return table->kyokuEnd; }, 600));
            // The record and the points belong to the hand just ended and must be read before the
            // next load replaces the table.
            tally.CountHand(game::ReproductionManager::Data(), table->User().Point());
        } while (!table->shukyoku);
        tally.ranks += table->RankOf(table->User());
        tally.finalPoints += table->User().Point();
    }
    // The product is zero if any of the three is. The averages below divide by wins and deal-ins,
    // and a rate of zero would show little.
    ASSERT_GT(tally.wins * tally.dealIns * tally.riichi, 0) << "the games are too dull to prove anything";

    Open();
    QMap<QString, QString> shown = Figures(0, 0);
    shown.insert(Figures(0, 1));
    const auto expect = [&](const char* name, double value, double rounding) {
        // Removes the thousands separators and the one-character unit. The tolerance is half of
        // the last digit shown, plus a little for floating point.
        const QString digits = QString(shown[name]).remove(',').chopped(1);
        EXPECT_NEAR(digits.toDouble(), value, rounding + 1e-4) << name;
    };
    const double percent = 100.0 / tally.hands;
    expect("対戦数", kGames, 0);
    expect("局数", tally.hands, 0);
    expect("流局回数", tally.draws, 0);
    expect("副露回数", tally.melds, 0);
    expect("和了率", tally.wins * percent, 0.005);
    expect("放銃率", tally.dealIns * percent, 0.005);
    expect("放銃3900以上率", tally.bigDealIns * percent, 0.005);
    expect("被自摸和率", tally.othersTsumo * percent, 0.005);
    expect("立直率", tally.riichi * percent, 0.005);
    expect("平均順位", 1.0 * tally.ranks / kGames, 0.005);
    expect("平均和了点", 1.0 * tally.gains / tally.wins, 0.5);
    expect("平均放銃点", 1.0 * tally.losses / tally.dealIns, 0.5);

    auto& graph = Mount<RecordGrapthManager>();
    graph.TabChenge(MahjongManager::State().LastBa - 1);
    // Six games fit within the ten that a tab averages, so the graph's figures must cover them
    // all.
    EXPECT_EQ(graph.recordGrapthNodeList->Count(), kGames);
    EXPECT_EQ(graph.pointAve->Text().toInt(), tally.finalPoints / kGames);
    EXPECT_EQ(graph.rankAve->Text() + "位", shown["平均順位"]);
}

}  // namespace
}  // namespace online
