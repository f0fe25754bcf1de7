/*
 * Plays the daily hand and the monthly tournament through their screens and checks how plays are
 * counted and how tournaments are numbered as the date moves on. The device clock is the only
 * source of time, so a test crosses midnight or skips months by setting it between steps. The
 * helpers open a screen, let it load for a second and return its contents. What they return is
 * compared with the records in the store, which are kept per event id.
 */
#include "online/daily/DailyManager.h"
#include "online/record/RecordManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "round/script/HandScript.h"
#include "store/records/RecordData.h"
#include "support/app/AppTest.h"
#include "support/app/AtTheTable.h"

namespace {

using online::RankingManager;
using scene::SceneName;
using store::EventRecordType;
using testing::ElementsAre;

/// The events played through their screens against the local server, on a clock that the test sets.
class EventJourney : public AtTheTable<AppTest> {
protected:
    void SetUp() override {
        // Set before the launch, so that everything loaded at the start belongs to 10 March 2026,
        // in the month of the first tournament.
        device.virtualClock->SetNow({{2026, 3, 10}, {20, 0}});
        Launch();
    }

    void Visit(SceneName name) {
        Open(name);
        RunFor(1);
    }
    void SetTime(QDate day, QTime time) { device.virtualClock->SetNow({day, time}); }

    /// Enters the daily hand on its screen, waits until `meanwhile` has run, and wins the hand by a self-draw.
    void PlayDaily(const std::function<void()>& meanwhile = [] {}) {
        Visit(SceneName::Ikkyokusen);
        Find<online::DailyManager>().playButton->Click();
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == SceneName::Game; }));
        FinishSceneChange();
        meanwhile();

        // Replaces the hand that the screen has started with a scripted one: 1z completes 123m
        // 456p 789s 111z 22z. The daily flag is set on this new game before the scene opens, so
        // that its result counts as a daily one.
        game::MahjongManager::InitializeStagedHand(
            game::HandScript{.hands = {"123m456p789s1122z"}, .moves = "+1z tsumo"}.ToRecord());
        game::MahjongManager::State().DailyGameMode = true;
        Open(SceneName::Game);
        ASSERT_TRUE(RunUntil([&] {
            // Pressed on each step without waiting for the offer. Once the hand is over, the
            // dialog's next button is what leads on to the end of the game.
            User().nakiButton->Of(rules::NakiType::TsumoAgari).Click();
            if (Table().kyokuEnd) Screen().dialogs->handEnd->nextButton->Click();
            return Table().shukyoku;
        }));
        RunFor(1);
    }

    /// The tournament's ranking on its screen, at a tab.
    RankingManager& Ranking(RankingManager::RankingTabType tab) {
        Visit(SceneName::GetsureiKai);
        RankingManager& ranking = *Find<online::GetsureiKaiManager>().rankingManager;
        ranking.Open();
        ranking.tabs->Choose(static_cast<int>(tab));
        RunFor(1);
        return ranking;
    }
    QStringList PastTournaments() {
        QStringList names;
        const auto& past = *Ranking(RankingManager::RankingTabType::successive).rankingSuccssiveDialog;
        for (const scene::Button* row : past.nodeList->All()) names << row->Text();
        return names;
    }

    // Tab 1 holds the tournaments, with the list of events on page 1; tab 2 holds the daily hand,
    // with its figures on page 0.
    const online::RecordPage& RecordPage(int tab, int page) {
        Visit(SceneName::Record);
        return *Find<online::RecordManager>().recordScrollManager->At(tab)->content->At(page);
    }
    QStringList TournamentRows() {
        QStringList names;
        for (const online::GetsureiKaiRecordNode* row : RecordPage(1, 1).events->All()) names << row->mainName->Text();
        return names;
    }
    /// A figure of the Record screen's page of the daily hand.
    QString DailyFigure(const QString& name) {
        const online::RecordPage& page = RecordPage(2, 0);
        for (const online::RecordSection* section : page.sections->All()) {
            for (const online::RecordNode* row : section->nodes->All()) {
                if (row->mainName->Text() == name) return row->countName->Text();
            }
        }
        // Makes a missing row differ from any figure that the tests expect.
        return "none";
    }
};

TEST_F(EventJourney, ADailyHandAcrossMidnightCountsOnceForTheDayItWasEnteredOn) {
    const QDate day = platform::Now().date();
    SetTime(day, {23, 59, 50});
    // The hand is entered at 23:59:50 and finished after the clock has gone to 00:00:30 of the
    // next day. The second hand is then both entered and finished on that next day.
    PlayDaily([&] { SetTime(day.addDays(1), {0, 0, 30}); });
    PlayDaily();
    const int today = online::DailyManager::DailyJsonData().value().eventId;

    EXPECT_EQ(DailyFigure("プレイ回数"), "2");
    EXPECT_EQ(DailyFigure("トップ率"), "100.000%");
    // Ids of consecutive days differ by one. Each day must hold one play: were the first counted
    // by its finish, this would be 0 and the next check 2.
    EXPECT_EQ(store::RecordData::GetDailyData(EventRecordType::kyoku, today - 1), 1);
    EXPECT_EQ(store::RecordData::GetDailyData(EventRecordType::kyoku, today), 1);
}

TEST_F(EventJourney, TheFirstTournamentIsTheFirstAndEachIsNamedByItsMonth) {
    Visit(SceneName::GetsureiKai);
    // The game is entered but never finished, as the next helper opens another screen. The entry
    // alone must count as one hand played.
    Find<online::GetsureiKaiManager>().playButton->Click();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == SceneName::Game; }));
    EXPECT_THAT(TournamentRows(), ElementsAre("第1回"));
    EXPECT_TRUE(Ranking(RankingManager::RankingTabType::lastTime).isNowButtonFilter->IsActive());
    EXPECT_THAT(PastTournaments(), ElementsAre());

    SetTime({2026, 6, 2}, {12, 0});
    // In June the tournaments of March, April and May are over. The list runs from the newest to
    // the oldest, so the first one is row 2.
    EXPECT_THAT(PastTournaments(), ElementsAre("第3回 2026年5月", "第2回 2026年4月", "第1回 2026年3月"));
    RankingManager& ranking = *Find<online::GetsureiKaiManager>().rankingManager;
    ranking.rankingSuccssiveDialog->nodeList->At(2)->Click();
    RunFor(1);
    EXPECT_EQ(ranking.titleText->Text(), "第1回 2026年3月");
    EXPECT_EQ(ranking.userInfo->kyoku->Text(), "1回") << "the entry that was left";
    EXPECT_FALSE(Ranking(RankingManager::RankingTabType::lastTime).isNowButtonFilter->IsActive());
    EXPECT_THAT(TournamentRows(), ElementsAre("第1回"));
}

}  // namespace
