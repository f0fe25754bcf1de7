/*
 * Takes the lessons from start to end as a pupil would, with wrong taps all the way, and checks
 * the steps shown, the points won, the saved values and the progress sent to the server. One
 * helper reads from the shown step what the lesson waits for and does just that; another repeats
 * it until a condition holds, tapping astray and collecting the steps as it goes. The remaining
 * tests cover leaving a lesson, the list of lessons and the recommendation at the first launch.
 */
#include "app/screens/GameScreen.h"
#include "shell/help/CommentaryDialog.h"
#include "shell/title/TitleManager.h"
#include "support/app/AppTest.h"
#include "support/app/AtTheTable.h"
#include "support/client/ClientTest.h"

namespace {

using scene::SceneName;
using shell::TutorialManager;
using shell::TutorialRecommendDialog;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorials : public AtTheTable<AppTest> {
protected:
    TutorialManager& Layer() { return *Screen().tutorialManager; }

    // The origin of a lesson is static and decides which buttons its end shows, so it is written
    // at each start; otherwise the value of an earlier lesson would linger.
    void Begin(int id, bool fromList = false) {
        TutorialManager::CallSettingMode() = fromList;
        TutorialManager::TutorialStart(id);
        FinishSceneChange();
    }
    void Click(scene::Button* button) {
        button->Click();
        FinishSceneChange();
    }

    /// Tries every tile and call button but those that the lesson is waiting for.
    void TapAstray() {
        const tiles::Hai2D* wanted = User().RecordedDiscardView();
        for (tiles::Hai2D* view : User().ShownTiles()) {
            // When no discard is awaited the pointer is null, and every tile counts as astray.
            if (wanted && wanted->Id() == view->Id()) continue;
            const bool selected = view->Selected();
            // Two taps discard the awaited tile in Obey. On any other tile they must leave the
            // selection as it was.
            view->haiTouch->Tap();
            view->haiTouch->Tap();
            EXPECT_EQ(view->Selected(), selected);
        }
        for (scene::Button* button : User().nakiButton->playerNakiButtons->All()) {
            if (button != User().RecordedButton()) button->Click();
        }
    }

    /// Does what the shown step or result asks for, and lets a moment pass.
    void Obey() {
        // Without a step the result of the hand is taken to be on show. Otherwise the step's own
        // fields decide between a discard, a call and its next button.
        const shell::TutorialFlow* step = Layer().ShownStep();
        if (!step) {
            Screen().dialogs->handEnd->nextButton->Click();
        } else if (step->playerDahaiNext) {
            // The tile is looked up again for each tap, not kept from before the first.
            for (int tap = 0; tap < 2; ++tap) User().RecordedDiscardView()->haiTouch->Tap();
        } else if (step->objectCloseNext == User().nakiButton) {
            User().RecordedButton()->Click();
        } else {
            step->nextButton->Click();
        }
        Step();
    }

    /// Follows the lesson, with stray taps all along, and returns the steps seen.
    std::vector<shell::TutorialFlow*> Follow(const std::function<bool()>& done) {
        std::vector<shell::TutorialFlow*> seen;
        // Serves as the condition of the wait, so its checks and stray taps run again and again
        // while time passes, not just once for each step.
        const auto attend = [&] {
            shell::TutorialFlow* step = Layer().ShownStep();
            // A step that stays on show is noted once, but one that came back after another would
            // be noted twice, so the list also proves the order.
            if (step && (seen.empty() || seen.back() != step)) {
                seen.push_back(step);
                for (const QVariant& mark : Layer().Marks()) EXPECT_FALSE(mark.toList().isEmpty()) << step->step.marks;
            }
            // A riichi offer doesn't count here; with any other call on offer, the recorded move
            // must not be to pass.
            const bool offered =
                User().nakiButton->IsActive() && !User().nakiButton->Of(rules::NakiType::Reach).IsActive();
            EXPECT_FALSE(offered && User().RecordedButton()->Text() == "パス") << "a call that the lesson ignores";
            EXPECT_TRUE(User().Ready() || !User().IsReached()) << "in riichi, but not labelled tenpai";
            TapAstray();
            return done();
        };
        // Each round waits 0.4 seconds for the condition and only then makes the next move. The
        // limit comes to about 200 seconds of waiting; an exception ends it, as a fatal assertion
        // can't be used in a function that returns a value.
        for (int moments = 0; !RunUntil(attend, 0.4); ++moments) {
            if (moments > 500) throw std::runtime_error("stuck after " + std::to_string(seen.size()) + " steps");
            Obey();
            // Looked at again straight after the move, so that a state it has just brought about
            // isn't acted upon before it is noticed.
            if (attend()) break;
        }
        return seen;
    }
    std::vector<shell::TutorialFlow*> FollowToTheEnd() {
        return Follow([&] { return Layer().endDialog->IsActive(); });
    }

    QStringList Progress() {
        QStringList values;
        // Takes what follows the last equals sign, so the progress has to be the last field of the
        // body.
        for (const QByteArray& body : fake.Sent("UpdateTutorialProgress")) values << body.split('=').last();
        return values;
    }
    static QStringList SavedValues() {
        QStringList values;
        for (const QString& key : platform::Prefs().Keys()) {
            // Starting a lesson changes keys of this kind, so they are left out of the comparison.
            if (key.startsWith("Tutorial")) continue;
            // The type of a key isn't known here, so each value is read both as text and as a
            // number.
            values << key + '=' + platform::Prefs().GetString(key) + QString::number(platform::Prefs().GetInt(key));
        }
        return values;
    }

    FakeServer fake{device};
};

TEST_F(Tutorials, AllSevenShowEveryStepDespiteStrayTapsAndCountForNothing) {
    Launch();
    // Lets the writes of the launch settle before the values are noted.
    RunFor(1);
    const QStringList saved = SavedValues();
    Begin(0);
    std::vector<int> gains;
    for (int id = 0; id < shell::kTutorialCount; ++id) {
        SCOPED_TRACE(id + 1);
        ASSERT_EQ(TutorialManager::TutorialID(), id);
        const std::vector<shell::TutorialFlow*> seen = FollowToTheEnd();
        EXPECT_EQ(seen, Layer().tutorialFlowRoot->tutorialFlowList);
        EXPECT_EQ(Screen().mahjongManager->ReplayFault(), "");
        EXPECT_EQ(scene::Time().scale, 1);
        // The points at the end less those the lesson's hand began with, since the lessons don't
        // share a score.
        gains.push_back(User().Point() - game::ReproductionManager::Data().playerPoint[0]);
        Layer().NextTutorial();
        FinishSceneChange();
    }
    EXPECT_THAT(gains, ElementsAre(5200, 1300, 7800, 5200, 16000, 1500, 13000)) << "the lessons quote some of these";
    EXPECT_EQ(SavedValues(), saved);
    EXPECT_THAT(fake.Sent("InsertKyokuResultNewNew"), IsEmpty());
    EXPECT_THAT(device.errors, IsEmpty());

    EXPECT_FALSE(Layer().nextTutorialButton->IsActive());
    Click(Layer().titleButton);
    EXPECT_EQ(ActiveScene(), SceneName::Title);
    // Seven lessons in a row make one report, sent on leaving. It counts from one, while the ids
    // count from zero.
    EXPECT_THAT(Progress(), ElementsAre("7"));
}

TEST_F(Tutorials, LeavingWhileTheHandRunsFastLeavesLaterGamesAtTheirPace) {
    Launch();
    // From the fast-forward itself, and from the step whose closing would start it.
    for (const bool running : {true, false}) {
        Begin(5);
        // Stops either once the notice shows the fast run or one step earlier, when closing the
        // step would set it off.
        Follow([&] {
            return running ? Layer().fastNotice->IsActive()
                           : Layer().ShownStep() && Layer().ShownStep()->step.fastForward;
        });
        EXPECT_EQ(scene::Time().scale > 1, running);
        Layer().skipButton->Click();
        Click(Layer().leaveButton);
        Click(Find<shell::TitleManager>().playButton);
        EXPECT_EQ(scene::Time().scale, 1);
        EXPECT_EQ(game::MahjongManager::State().TimeInterval, game::GameState::TimeIntervalDefault);
        EXPECT_FALSE(Layer().rootCanvas->IsActive());
    }
    EXPECT_THAT(Progress(), ElementsAre("6", "6"));
}

TEST_F(Tutorials, TheEndLeadsToAGameOrBackToTheList) {
    Launch();
    Begin(1, true);
    FollowToTheEnd();
    EXPECT_FALSE(Layer().playButton->IsActive() || Layer().titleButton->IsActive());
    // Set to the wrong tab on purpose: the list button has to bring up the lessons all the same.
    shell::CommentaryDialog::OpenTab() = shell::CommentaryDialog::kVideos;
    Click(Layer().listButton);
    EXPECT_TRUE(Find<shell::TutorialListManager>().IsLive());
    EXPECT_THAT(Progress(), IsEmpty());

    Begin(1);
    FollowToTheEnd();
    EXPECT_FALSE(Layer().listButton->IsActive());
    Click(Layer().playButton);
    EXPECT_TRUE(game::MahjongManager::NormalMode());
    EXPECT_TRUE(RunUntil([&] { return User().AskedToDiscard() || User().nakiButton->IsActive(); }));
    EXPECT_THAT(Progress(), ElementsAre("2"));
    EXPECT_TRUE(device.log.contains("success"));
    // Both starts count, the one from the list and the one without it.
    EXPECT_EQ(TutorialManager::StartCount(1), 2);
}

TEST_F(Tutorials, TheListPutsThoseStartedLast) {
    Launch();
    for (const int id : {4, 1}) Begin(id);
    Restart();
    Open(SceneName::Commentary);
    auto& list = Find<shell::TutorialListManager>();
    QString order;
    for (const auto* row : list.content->All())
        order += row->numberText->Text() + (row->newFlag->IsActive() ? "+" : "");
    // Ids 4 and 1 are the lessons 5 and 2. They come last, in the order of their numbers and not
    // of their starts, and without the plus that marks a new one.
    EXPECT_EQ(order, "1+3+4+6+7+25");
    EXPECT_EQ(list.GetNotViewTutorialCount(), 5);

    // The second row holds lesson 3, whose id is 2; hence the index used below.
    list.content->At(1)->Click();
    EXPECT_EQ(list.confirmationText->Text(),
              "チュートリアル3\n<color=#00D7EAFF>ポン・チー・カン</color>\nを開始します。\nよろしいですか？");

    // The hands are static data, so the good one is kept and put back for the second try.
    const QString hand = std::exchange(TutorialManager::TutorialReproductionData()[2], "0_1");
    Click(list.startButton);
    EXPECT_EQ(ActiveScene(), SceneName::Commentary);
    EXPECT_THAT(device.errors, ElementsAre("チュートリアル 読み込めなかったよ・・\nerrorNum = 2"));
    // A start that fails must not count, or the lesson would no longer be listed as new.
    EXPECT_EQ(TutorialManager::StartCount(2), 0);

    TutorialManager::TutorialReproductionData()[2] = hand;
    Click(list.startButton);
    EXPECT_TRUE(Layer().listButton->IsActive());
    EXPECT_EQ(TutorialManager::TutorialID(), 2);
}

class Recommendation : public Tutorials {
protected:
    // Clears the saved mark before the test launches the app, so that the recommendation is still
    // to be made.
    Recommendation() { TutorialRecommendDialog::TutorialRecommend.Reset(); }
    bool Appears() {
        // A false answer takes the full 2 seconds, since only waiting can show that nothing
        // appears.
        return RunUntil([&] { return Find<TutorialRecommendDialog>().root->IsActive(); }, 2);
    }
};

TEST_F(Recommendation, AFirstLaunchMakesItOnceWhenTheLoginBonusIsClosed) {
    Launch();
    EXPECT_FALSE(Appears());
    Find<online::LoginBonusManager>().dialog->closeButton->Click();
    ASSERT_TRUE(Appears());
    Click(Find<TutorialRecommendDialog>().skipButton);
    // Skipping reports the same progress as finishing all the lessons.
    EXPECT_THAT(Progress(), ElementsAre("7"));
    Open(SceneName::Title);
    EXPECT_FALSE(Appears());
}

TEST_F(Recommendation, ItIsLostWhenTheSettingsMissTheFirstLaunch) {
    fake.Respond("GetGeneralList", {true, 500, "down"});
    Launch();
    EXPECT_FALSE(Appears());
    fake.Forget("GetGeneralList");
    Restart();
    EXPECT_FALSE(Appears());
}

}  // namespace
