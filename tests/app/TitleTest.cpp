/*
 * Drives the title screen of the whole app against a fake server and checks what it locks, offers
 * and starts. Server answers and saved data are put in place before the launch, because the title
 * acts on them as it comes up. With a suspended game saved, a button leads first to an offer to
 * resume it, and the button's own action follows only after the game has been declined and
 * discarded. Tests with several cases stop the app between them, so that each case gets a title of
 * its own.
 */
#include "round/table/MahjongManager.h"
#include "shell/help/CommentaryDialog.h"
#include "shell/settings/SettingManager.h"
#include "shell/title/TitleManager.h"
#include "support/app/AppTest.h"
#include "support/app/SuspendedGame.h"
#include "support/client/ClientTest.h"

namespace {

using game::MahjongManager;
using scene::SceneName;
using store::SettingType;
using store::SaveData::RestartHalfwayData;

struct Title : AppTest {
    shell::TitleManager& Screen() { return Find<shell::TitleManager>(); }
    shell::ResumeOffer& Offer() { return *Screen().resumeOffer; }
    // Waits out a scene change after the click, so that the next lookup finds the objects of the
    // scene then shown. It serves just as well for buttons that only open a dialog.
    void Press(scene::Button* button) {
        button->Click();
        FinishSceneChange();
    }
    // The key is set on the next input, so a step has to follow before the app can react to it.
    void PressBack() {
        app->Runtime().nextInput.back = true;
        Step();
    }
    // The leading true marks the reply as finished. With false, as in the test of the connecting
    // text, the request stays open until its done flag is set.
    void Fail(const QString& function) { fake.Respond(function, {true, 500, "down"}); }
    void RunTournament(int eventId) {
        client::GetsureiKaiJson tournament;
        tournament.eventId = eventId;
        fake.Answer("GetGetsureiKai", tournament);
    }

    // Built on the base class's device before any test body runs, so it is there for the first
    // request of a launch.
    FakeServer fake{device};
};

TEST_F(Title, EachVisitOffersCallsForbidsFuritenWinsAndEndsAnEventsLayout) {
    Launch();
    for (const auto event : {&MahjongManager::InitializeGetsureiKai, &MahjongManager::InitializeDailyMode}) {
        // Both values are the opposite of what the title must leave behind, so the checks below
        // can't pass by default.
        store::SaveData::NakiSkip.Set(true);
        store::SettingManager::SetKey(SettingType::FuritenAgari, store::kOptionOn);
        event();
        // Going straight to the settings shows that the event's layout really is in force before
        // the title ends it.
        Open(SceneName::Setting);
        EXPECT_FALSE(Find<shell::SettingManager>().normalGameObjes->IsActive());

        Open(SceneName::Title);
        EXPECT_FALSE(store::SaveData::NakiSkip());
        EXPECT_EQ(store::SettingManager::GetNowType(SettingType::FuritenAgari), rules::kRuleOff);
        Press(Screen().settingButton);
        EXPECT_TRUE(Find<shell::SettingManager>().normalGameObjes->IsActive());
        Open(SceneName::Title);
    }
}

TEST_F(Title, AnEventOpensOnlyWithTheAnswersThatItNeeds) {
    const struct {
        const char* failing;
        // The tournament's answer matters to both tiles and the daily answer to one: without
        // GetDaily the tournament still opens, but without GetGetsureiKai or GetGeneralList both
        // stay shut.
        bool tournament, daily;
    } cases[] = {{"", true, true},
                 {"GetDaily", true, false},
                 {"GetGetsureiKai", false, false},
                 {"GetGeneralList", false, false}};
    for (const auto& [failing, tournament, daily] : cases) {
        Fail(failing);
        Launch();
        EXPECT_EQ(Screen().getsureiKaiTile->open->IsLive(), tournament) << failing;
        EXPECT_EQ(Screen().dailyTile->open->IsLive(), daily) << failing;
        EXPECT_EQ(Screen().dailyTile->lock->IsLive(), !daily) << failing;
        Kill();
        // Without this the failures would add up from case to case.
        fake.Forget(failing);
    }
}

TEST_F(Title, ATileSaysThatItIsConnectingUntilItsRequestsHaveFailed) {
    const auto settings = fake.Respond("GetGeneralList", {false, 500, "down"});
    const auto daily = fake.Respond("GetDaily", {false, 500, "down"});
    Launch();
    const auto locks = [&] {
        // Both texts are joined, so one comparison covers the two tiles.
        return Screen().getsureiKaiTile->lockText->Text() + Screen().dailyTile->lockText->Text();
    };
    RunFor(5);
    EXPECT_EQ(locks(), "接続しています…接続しています…");
    // The failed settings settle the tournament's text at once, while the daily tile goes on
    // connecting because its own request is still open.
    settings->done = true;
    RunFor(1);
    EXPECT_EQ(locks(), "通信できないため\n参加できません接続しています…");
    daily->done = true;
    RunFor(1);
    EXPECT_EQ(locks(), "通信できないため\n参加できません通信できないため\n参加できません");
}

TEST_F(Title, AnOfflineTitleAsksAgainNowAndThenAndOpensOnceTheServerIsBack) {
    const auto open = [&] { return Screen().getsureiKaiTile->open->IsLive() && Screen().dailyTile->open->IsLive(); };
    for (const char* failing : {"GetGetsureiKai", "GetDaily", "GetGeneralList"}) {
        SCOPED_TRACE(failing);
        Fail(failing);
        Launch();
        RunFor(1);
        EXPECT_FALSE(open());
        fake.Forget(failing);
        // Long enough to take in the first retry, which comes 5 seconds after a failure.
        RunFor(8);
        EXPECT_TRUE(open());
        Kill();
    }

    // While the server answers that it can't: after 5, 10, 20, 40 and then every 60 seconds.
    const qsizetype settings = fake.Sent("GetGeneralList").size();
    fake.AnswerHex("GetDaily", "91 A4 62757379");
    Launch();
    // Counted after the launch, so the first request is left out and only repeats are seen.
    const qsizetype before = fake.Sent("GetDaily").size();
    QList<qsizetype> asked;
    // Each stretch ends a second after a retry is due, apart from the first, which ends a second
    // before. The looks fall at 4, 6, 16, 36, 76, 136 and 196 seconds, the retries at 5, 15, 35,
    // 75, 135 and 195.
    for (const double seconds : {4, 2, 10, 20, 40, 60, 60}) {
        RunFor(seconds);
        asked << fake.Sent("GetDaily").size() - before;
    }
    EXPECT_EQ(asked, QList<qsizetype>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fake.Sent("GetGeneralList").size() - settings, 1) << "the settings had come";

    // A window shown again asks at once.
    const auto showAgain = [&] {
        // A step runs while paused, so that the app goes through the pause before it is lifted.
        app->Runtime().SetPaused(true);
        Step();
        app->Runtime().SetPaused(false);
        Step(2);
    };
    showAgain();
    // Six retries and the one for showing the window.
    EXPECT_EQ(fake.Sent("GetDaily").size() - before, 7);
    fake.Forget("GetDaily");
    showAgain();
    EXPECT_TRUE(open());
    // Twice the longest pause between retries, so a retry still pending would show up as a ninth
    // request.
    RunFor(120);
    EXPECT_EQ(fake.Sent("GetDaily").size() - before, 8) << "nothing more once the events are shown";
}

TEST_F(Title, BackClosesWhatIsOpenBeforeItAsksToQuit) {
    // Keeps the login bonus from opening and taking the first back press for itself.
    store::SaveData::SetLoginBonusDate(platform::Now());
    Launch();
    const auto& exitDialog = *Screen().prompts->exitDialog;
    Press(Screen().calendarButton);
    PressBack();
    EXPECT_FALSE(Screen().calendarManager->IsActive());
    EXPECT_FALSE(exitDialog.IsActive());
    // The first of these two presses asks to quit and the second closes that question; the one
    // after the check asks again, so that it can be confirmed.
    PressBack();
    PressBack();
    EXPECT_FALSE(exitDialog.IsActive());
    PressBack();
    Press(exitDialog.rightButton);
    EXPECT_TRUE(device.virtualDevice->quitAsked);
}

TEST_F(Title, ASuspendedGameIsOfferedAndResumedUnderTheUsersName) {
    SaveSuspendedGame();
    store::SaveData::UserName.Set("みる");
    Launch();
    Press(Screen().playButton);
    EXPECT_EQ(Offer().restartHalfwayInfo->Text(), "再開する対局\n通常対局 東風戦 東二局 一本場 現状二位");

    // Copied before the resume, to be compared once the table is open.
    const QString saved = RestartHalfwayData();
    Press(Offer().resumeButton);
    ASSERT_EQ(ActiveScene(), SceneName::Game);
    // Kept, so that a crash while it is replayed offers it again.
    EXPECT_EQ(RestartHalfwayData(), saved);
    // Until recording starts again the saved moves are still being replayed, and the points would
    // be those of an earlier moment.
    ASSERT_TRUE(RunUntil(game::ReproductionManager::IsRecord));
    EXPECT_EQ(Find<MahjongManager>().User().PlayerName(), "みる");
    EXPECT_EQ(Find<MahjongManager>().User().Point(), 26000);
}

TEST_F(Title, OnlyAConfirmedDiscardLosesTheGameAndThenTheButtonActs) {
    SaveSuspendedGame();
    Launch();
    Press(Screen().recordButton);
    // Declining only leads to a second question. Back leaves that one without losing the game or
    // opening the records.
    Press(Offer().declineButton);
    PressBack();
    EXPECT_EQ(ActiveScene(), SceneName::Title);
    EXPECT_NE(RestartHalfwayData(), "");

    Press(Screen().recordButton);
    Press(Offer().declineButton);
    Press(Offer().discardButton);
    EXPECT_EQ(ActiveScene(), SceneName::Record);
    EXPECT_EQ(RestartHalfwayData(), "");
}

TEST_F(Title, EveryWayOnOffersTheSuspendedGameBeforeItsOwnStart) {
    const struct {
        const char* way;
        // The screen is looked up when the function is called and not when the table is built,
        // since each case launches a new app with new objects.
        std::function<void()> take;
        std::function<bool()> arrived;
    } ways[] = {
        {"play", [&] { Screen().playButton->Click(); },
         [] { return scene::Runtime::Current().ActiveScene() == SceneName::Game && MahjongManager::NormalMode(); }},
        {"tutorial", [&] { Screen().tutorialRecommend->startButton->Click(); },
         [] {
             return scene::Runtime::Current().ActiveScene() == SceneName::Game && MahjongManager::State().TutorialMode;
         }},
        {"test replay", [&] { Screen().ReproductionPlay(); },
         [] {
             // The starting points tell this replay from an ordinary game in the same scene.
             return scene::Runtime::Current().ActiveScene() == SceneName::Game &&
                    game::ReproductionManager::Data().playerPoint[0] == 38500;
         }},
        {"calendar", [&] { Screen().calendarButton->Click(); }, [&] { return Screen().calendarManager->IsActive(); }},
        {"help", [&] { Screen().commentaryButton->Click(); },
         [] { return scene::Runtime::Current().ActiveScene() == SceneName::Commentary; }},
    };
    for (const auto& [way, take, arrived] : ways) {
        SCOPED_TRACE(way);
        Kill();
        SaveSuspendedGame();
        Launch();
        take();
        FinishSceneChange();
        EXPECT_TRUE(Offer().restartHalfwayDialog->IsActive());
        EXPECT_EQ(ActiveScene(), SceneName::Title);
        // Shows that the offer held the action back, and that the condition isn't true beforehand.
        EXPECT_FALSE(arrived());
        EXPECT_NE(RestartHalfwayData(), "");

        Press(Offer().declineButton);
        Press(Offer().discardButton);
        EXPECT_TRUE(arrived());
        EXPECT_EQ(RestartHalfwayData(), "");
    }
}

TEST_F(Title, TheHelpButtonNamesTheWholeHelpWhicheverTabTheHelpKeeps) {
    Launch();
    // The open tab is static and outlives the scene. The first round expects the tutorials, and
    // the assignment at its end sets the videos that the second round expects.
    for (const int tab : {int{shell::CommentaryDialog::kTutorials}, int{shell::CommentaryDialog::kVideos}}) {
        const QString button = Screen().commentaryButton->Text();
        Press(Screen().commentaryButton);
        auto& hub = Find<shell::CommentaryDialog>();
        EXPECT_EQ(hub.tabText->Text(), hub.tabs->Options().at(tab));
        EXPECT_FALSE(hub.tabs->Options().contains(button));
        Open(SceneName::Title);
        shell::CommentaryDialog::OpenTab() = shell::CommentaryDialog::kVideos;  // as the table's video button does
    }
}

TEST_F(Title, AnUnreadableGameIsDroppedSilently) {
    RestartHalfwayData.Set("0_1_0$0$0$0$0$0$0$-1");
    Launch();
    // The settings open at the first press, with no offer in between.
    Press(Screen().settingButton);
    EXPECT_EQ(ActiveScene(), SceneName::Setting);
    EXPECT_EQ(RestartHalfwayData(), "");
}

TEST_F(Title, ATournamentGameIsResumedOnlyWithinItsOwnEvent) {
    using shell::ResumeOffer;
    const struct {
        std::function<void()> server;
        // A pointer to a member picks the dialog that must be open, because the offer itself is a
        // new object in each case.
        scene::Dialog* const ResumeOffer::*dialog;
        // Only an answer naming another event drops the game, as 8 does for a game saved in 7.
        // While the answer is awaited or has failed, nothing shows that the event is over.
        bool kept;
    } cases[] = {
        {[&] { RunTournament(7); }, &ResumeOffer::restartHalfwayDialog, true},
        {[&] { RunTournament(8); }, &ResumeOffer::restartHalfwayEventIdOverGetsureikaiDialog, false},
        {[&] { fake.Respond("GetGetsureiKai", {}); }, &ResumeOffer::restartHalfwayLoadingGetsureikaiDialog, true},
        {[&] { Fail("GetGetsureiKai"); }, &ResumeOffer::restartHalfwayNullGetsureikaiDialog, true},
    };
    for (const auto& [server, dialog, kept] : cases) {
        Kill();
        SaveSuspendedGame(7);
        server();
        Launch();
        Press(Screen().settingButton);
        EXPECT_TRUE((Offer().*dialog)->IsActive());
        EXPECT_EQ(!RestartHalfwayData().isEmpty(), kept);
    }

    // Goes on from the last case, where the request failed but the game was kept, so the order of
    // the cases matters.
    Press(Offer().declineButton);
    EXPECT_TRUE(Offer().nonRestartTextInfo->Text().contains("順位は四位として記録されます"));
    Press(Offer().discardButton);
    EXPECT_EQ(ActiveScene(), SceneName::Setting);
}

TEST_F(Title, TheTestReplayIsLoadedAfterTheOfferAndPlaysToItsWin) {
    SaveSuspendedGame();
    Launch();
    Screen().ReproductionPlay();
    // Calls the offer's method directly in place of pressing decline and discard.
    Offer().NonRestartHalway();
    FinishSceneChange();
    ASSERT_TRUE(RunUntil([this] { return Find<MahjongManager>().kyokuEnd; }));
    // The replay starts the user at 38500, so anything above that is the win being paid.
    EXPECT_GT(Find<MahjongManager>().User().Point(), 38500);
}

TEST_F(Title, AGameClosedBeforeItsDealResumesWithTheSameSeatAndFullPoints) {
    Launch();
    // Clicked without waiting for the scene change, so the restart cuts the game off before its
    // deal.
    Screen().playButton->Click();
    Restart();
    Press(Screen().playButton);
    Press(Offer().resumeButton);
    // The seat is noted at the first resume and compared after a second one, so a seat drawn
    // afresh at each resume would be noticed, unless it happened to fall the same.
    const rules::Fan seat = Find<MahjongManager>().User().Fan();

    Restart();
    Press(Screen().playButton);
    Press(Offer().resumeButton);
    ASSERT_TRUE(RunUntil(game::ReproductionManager::IsRecord));
    EXPECT_EQ(Find<MahjongManager>().User().Fan(), seat);
    EXPECT_EQ(Find<MahjongManager>().User().Point(), 27000);
}

}  // namespace
