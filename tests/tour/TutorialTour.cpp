/*
 * Plays tutorials from the title card to the end card and checks that nothing the player must see
 * is covered. Follow() is the core: for each step in the flow list it passes any hand results, has
 * ExpectAllInSight() compare the frames, takes a picture, lets Obey() do what the step asks, and
 * waits until the step is no longer live. The tests differ in how they reach the first step, from
 * the list or from the recommendation at launch. Follow() needs the scene change to be finished
 * before it starts.
 */
#include "app/screens/GameScreen.h"
#include "shell/tutorial/TutorialListManager.h"
#include "shell/tutorial/TutorialRecommendDialog.h"
#include "tour/driver/Tour.h"
#include "window/tutorial/Spotlight.h"

namespace {

using shell::TutorialFlow;
using shell::TutorialManager;

class TutorialTour : public Tour {
protected:
    TutorialManager& Layer() { return Find<TutorialManager>(); }
    window::Spotlight& Light() { return static_cast<window::Spotlight&>(Item("spotlight")); }

    // Works in the spotlight's coordinates. QRectF counts only a shared area as an intersection,
    // so frames that merely touch at an edge pass, and so does a pointer frame of no size.
    void ExpectAllInSight(const TutorialFlow& step) {
        const QList<QRectF> frames = Light().MarkFrames() + Light().TargetFrames();
        for (const QRectF& frame : frames) EXPECT_FALSE(frame.isEmpty()) << step.step.marks;
        const QRectF pointer = Light().PointerFrame();
        for (const QRectF& frame : frames) EXPECT_FALSE(pointer.intersects(frame)) << "the pointer covers a mark";
        if (IsShown("shanten")) {
            const QQuickItem& badge = Item("shanten");
            EXPECT_FALSE(pointer.intersects(badge.mapRectToItem(&Light(), badge.boundingRect())))
                << "the pointer covers the shanten";
        }
        if (step.text->Text().isEmpty() || step.IsTitleCard()) return;
        const QQuickItem& card = Item("tutorialCard");
        // The position is relative to the card's parent and is compared unmapped, so that parent
        // must share its origin with the spotlight.
        const QRectF place(card.position(), card.size());
        EXPECT_TRUE(Light().boundingRect().contains(place));
        for (const QRectF& frame : frames) EXPECT_FALSE(place.intersects(frame)) << "the card covers a mark";
    }

    void Obey(const TutorialFlow& step) {
        // A title card asks for nothing. Follow() simply waits for it to go.
        if (step.IsTitleCard()) return;
        if (step.nextButton->IsActive()) return Tap("タップで次へ");

        const QList<QRectF> targets = Light().TargetFrames();
        // A discard in portrait marks the tile twice, so two targets are expected there. The same
        // step in landscape has one.
        ASSERT_EQ(targets.size(), step.playerDahaiNext && app->Portrait() ? 2 : 1) << "a tile is on the scroller too";
        // Taps beside the target must do nothing. For a target centred at (400, 600) they land at
        // (460, 600), (340, 600) and (400, 656), twice each because two taps on a tile discard it.
        // Points outside the spotlight are skipped.
        for (const QPointF astray : {QPointF(60, 0), QPointF(-60, 0), QPointF(0, 56)}) {
            const QPointF point = targets.last().center() + astray;
            if (!Light().contains(point)) continue;
            for (int tap = 0; tap < 2; ++tap) TapAt(Light().mapToScene(point).toPoint());
        }
        ASSERT_TRUE(step.IsLive());
        const QPoint target = Light().mapToScene(targets.last().center()).toPoint();
        TapAt(target);
        if (step.playerDahaiNext) TapAt(target);
    }

    /// From the title card to the card at the end, picturing every step.
    void Follow() {
        // IDs count from 0 and picture names from 1, so ID 2 gives tutorial3-00, tutorial3-01 and
        // so on.
        const int number = TutorialManager::TutorialID() + 1;
        scene::Button* const next = Find<table::HandEndFlow>().nextButton;
        const auto passResults = [&] {
            Await([&] { return Layer().ShownStep() || Layer().endDialog->IsActive() || next->IsLive(); });
            // The short run before each check gives a step or the end dialog time to appear, so
            // the button is tapped only while results are still in the way. Several result pages
            // in a row are passed one by one.
            for (RunFor(0.1); !Layer().ShownStep() && !Layer().endDialog->IsActive(); RunFor(0.1)) {
                RunFor(3);
                Tap(next);
            }
        };
        for (int position = 0; const TutorialFlow* step : Layer().tutorialFlowRoot->tutorialFlowList) {
            SCOPED_TRACE(position);
            passResults();
            ASSERT_EQ(Layer().ShownStep(), step);
            RunFor(0.5);
            ExpectAllInSight(*step);
            Shot(QString("tutorial%1-%2").arg(number).arg(position++, 2, 10, QChar('0')), 0);
            Obey(*step);
            Await([&] { return !step->IsLive(); });
        }
        passResults();
        Shot(QString("tutorial%1-end").arg(number));
    }

    void FollowFromTheList(int tutorialID) {
        Launch();
        Open(scene::SceneName::Commentary);
        Tap(Find<shell::TutorialListManager>().content->At(tutorialID));
        Tap("開始する");
        FinishSceneChange();
        Follow();
    }
};

// A derived fixture is a test suite of its own, so the values given to Tour don't reach it.
INSTANTIATE_TEST_SUITE_P(, TutorialTour, testing::Values(Qt::LandscapeOrientation, Qt::PortraitOrientation),
                         [](const auto& run) {
                             return run.param == Qt::PortraitOrientation ? "portrait" : "landscape";
                         });

TEST_P(TutorialTour, AFirstLaunchLeadsIntoTheFirstAndOnToTheSecond) {
    shell::TutorialRecommendDialog::TutorialRecommend.Reset();
    Launch();
    RunFor(1);
    PressBack();  // closes the login bonus
    Shot("tutorial-recommendation");
    Tap("はじめる");
    FinishSceneChange();
    Follow();
    Tap("次のチュートリアルへ");
    FinishSceneChange();
    Follow();
    Tap("すぐに対局する");
    FinishSceneChange();
    EXPECT_TRUE(game::MahjongManager::NormalMode());
}

TEST_P(TutorialTour, Calls) {
    FollowFromTheList(2);
}

TEST_P(TutorialTour, Furiten) {
    FollowFromTheList(3);
}

TEST_P(TutorialTour, BigHand) {
    FollowFromTheList(4);
}

TEST_P(TutorialTour, Draw) {
    FollowFromTheList(5);
}

TEST_P(TutorialTour, Farewell) {
    FollowFromTheList(6);
    Tap("一覧へ戻る");
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Commentary);
}

TEST_P(TutorialTour, TurningAndLeavingInTheMiddle) {
    Launch();
    Open(scene::SceneName::Commentary);
    Tap("リーチ・聴牌・アガりの形");
    Shot("tutorial-confirmation");
    Tap("開始する");
    FinishSceneChange();
    // On a title card ExpectAllInSight() returns before it looks at the text card, so the test
    // waits for a later step.
    Await([&] { return Layer().ShownStep() && !Layer().ShownStep()->IsTitleCard(); });
    for (int turn = 0; turn < 2; ++turn) {
        Turn();
        RunFor(1);
        ExpectAllInSight(*Layer().ShownStep());
    }
    Tap("スキップ");
    Shot("tutorial-skip");
    // The first press closes the question. The second, with no question open, brings it back for
    // the tap that follows.
    PressBack();
    EXPECT_FALSE(IsShown("終了する"));
    PressBack();
    Tap("終了する");
    FinishSceneChange();
    Shot("tutorial-list");
    EXPECT_EQ(Find<shell::TutorialListManager>().content->At(6)->index, 1);
}

}  // namespace
