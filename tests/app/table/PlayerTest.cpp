/*
 * Plays the user's seat in scripted hands by tapping tiles and pressing call buttons, then checks
 * the pond, the melds and the points. Play stages a script, opens the game scene and waits for the
 * user's first turn; the script has to be staged before the scene opens. From there Press and the
 * Await helpers run the app until the state they need has come, so that a test reads as the list
 * of the user's steps. The replay and tutorial tests stage a recorded hand instead and do without
 * Play.
 */
#include "rules/tile/HaiText.h"
#include "store/saved/SaveData.h"
#include "support/app/AppTest.h"
#include "support/app/AtTheTable.h"
#include "support/app/TableStories.h"

namespace {

using enum rules::NakiType;

class UserSeat : public AtTheTable<AppTest> {
protected:
    void SetUp() override { Launch(); }

    void Play(const game::HandScript& script) {
        stories::Stage(script);
        Open(scene::SceneName::Game);
        AwaitTurn();
    }
    tiles::Hai2D& Held(std::string_view text) { return stories::Held(User(), text); }
    std::string Pond() { return rules::ToString(User().daHaiAllList); }

    void AwaitTurn() {
        ASSERT_TRUE(RunUntil([&] { return User().AskedToDiscard(); }));
        Step();
    }
    void AwaitOffer(rules::NakiType type) {
        ASSERT_TRUE(RunUntil([&] { return User().nakiButton->Of(type).IsLive(); })) << rules::ToString(type);
    }
    void Press(rules::NakiType type) {
        AwaitOffer(type);
        User().nakiButton->Of(type).Click();
    }
    // The tile is looked up once, so both taps land on the same one even if the hand holds several
    // alike.
    void DoubleTap(std::string_view text) {
        tiles::HaiTouch& touch = *Held(text).haiTouch;
        touch.Tap();
        touch.Tap();
        Step(2);
    }
    void AwaitWin() {
        ASSERT_TRUE(RunUntil([&] { return Table().kyokuEnd; }));
        // Ending the hand is not enough: the win must also have paid the user.
        EXPECT_GT(User().Point(), 25000);
    }
    std::string Lifted(const std::vector<table::MentsuSelectHai2D*>& nodes) {
        // Works on a copy and keeps the order of the nodes, so the text lists the lifted tiles as
        // they stand in the chooser.
        auto lifted = nodes;
        std::erase_if(lifted, std::not_fn(&tiles::Hai2D::Selected));
        return rules::ToString(tiles::ToHaiList(lifted));
    }
};

TEST_F(UserSeat, OnlyTwoCleanTapsOnOneTileWithinASecondDiscardIt) {
    Play(stories::kChi);
    EXPECT_TRUE(Held("9p").Selected());
    tiles::HaiTouch& touch = *Held("5z").haiTouch;
    // Each of these must spoil a first tap: too long a wait, a tap on another tile, two kinds of
    // pointer release, and a tap on the strip.
    const std::function<void()> interruptions[] = {
        [&] { RunFor(1.05); },
        [&] { Held("3z").haiTouch->Tap(); },
        [&] { touch.OnPointerUp(true, true); },
        [&] { touch.OnPointerUp(false, false); },
        [&] { User().playerTehaiScroller->playerTehaiScrollNode->At(12)->Receiver()->Tap(); },
    };
    // This tap is the first of a pair. Each round spoils it and taps again, which must count as a
    // new first tap, so the pond stays empty and the next round starts from the same state.
    touch.Tap();
    for (const auto& interrupt : interruptions) {
        interrupt();
        touch.Tap();
        Step(2);
        ASSERT_EQ(Pond(), "");
    }
    // The tap that ended the last round still counts, as 0.9 seconds and the two steps stay within
    // the limit.
    RunFor(0.9);
    touch.Tap();
    Step(2);
    EXPECT_EQ(Pond(), "5z");
}

TEST_F(UserSeat, TapsAfterTheDiscardThrowNothingOnTheNextTurn) {
    Play(stories::kDanger);
    DoubleTap("9m");
    // Taps the same tile in every frame until the turn count moves on, so some taps fall between
    // the discard and the next turn.
    while (User().turnCount == 1) {
        Held("1z").haiTouch->Tap();
        Step();
    }
    // Leaves time for a stray tap to show up as a second tile in the pond.
    RunFor(3);
    EXPECT_EQ(Pond(), "9m");
    EXPECT_TRUE(Held("1m").safePaiEffect->IsActive());
    EXPECT_FALSE(Held("2m").safePaiEffect->IsActive());
}

TEST_F(UserSeat, RiichiFixesTheHandAndACancelLeavesTsumoWorking) {
    Play(stories::kReady);
    EXPECT_EQ(User().shantenText->Text(), "聴牌");
    Press(Reach);
    // During the declaration two taps on 1m must do nothing. The cancel then has to free the tile
    // and set recordReachTurn back to -1.
    DoubleTap("1m");
    EXPECT_EQ(Pond(), "");
    User().reachCancelButton->Click();
    EXPECT_EQ(User().recordReachTurn, -1);
    EXPECT_FALSE(Held("1m").IsFixed());
    DoubleTap("9m");

    // The next turn offers both riichi and the win. Backing out of the first must leave the second
    // in place, and the win must not count as one in riichi.
    Press(Reach);
    User().reachCancelButton->Click();
    EXPECT_TRUE(User().nakiButton->tsumoActiveReachButton->IsActive());
    Press(TsumoAgari);
    AwaitWin();
    EXPECT_FALSE(User().IsReached());
}

TEST_F(UserSeat, ACancelledRiichiLeavesKanWorking) {
    // The drawn 1m makes four for the kan. The 1z drawn next completes 111z beside the pair 22z,
    // so the hand wins with 456p and 789s.
    Play({.hands = {"111m456p789s1122z"}, .moves = "+1m ankan:1m +1z tsumo"});
    Press(Reach);
    User().reachCancelButton->Click();
    Press(AnKan);
    Press(TsumoAgari);
    AwaitWin();
    EXPECT_EQ(rules::ToString(User().Melds().at(0).HaiList()), "1111m");
    EXPECT_FALSE(User().IsReached());
}

TEST_F(UserSeat, InRiichiTheDrawnTileGoesByItselfEvenAfterAPassedWin) {
    Play({.hands = stories::kReady.hands, .moves = "+9m riichi - . . . +8m - . . . +1z - . . . +2z tsumo"});
    Press(Reach);
    DoubleTap("9m");
    AwaitOffer(TsumoAgari);
    // The user discards the winning tile instead of taking it, and the next Press waits for a
    // later win on 2z.
    DoubleTap("1z");
    Press(TsumoAgari);
    AwaitWin();
    // The user threw 9m, 8m went without a touch, and 1z is the win that was let go.
    EXPECT_EQ(Pond(), "98m1z");
}

TEST_F(UserSeat, TheChooserCyclesThroughTheRunsOfATileAndCanBeLeft) {
    Play(stories::kChi);
    DoubleTap("9p");
    Press(Chi);
    table::MentsuSelectManager& chooser = *User().mentsuSelectManager;
    EXPECT_EQ(Lifted(chooser.nodeList->All()), "34m");
    chooser.cancelButton->Click();
    Press(Chi);
    std::vector<std::string> seen;
    // The called tile is 5m. Repeated taps on index 2 switch between the two runs that use that
    // tile, 46m and 67m; the tap on index 9 changes nothing, and the last one comes round to 46m
    // again.
    for (int index : {2, 2, 9, 2}) {
        chooser.nodeList->At(index)->Receiver()->Tap();
        seen.push_back(Lifted(chooser.nodeList->All()));
    }
    EXPECT_THAT(seen, testing::ElementsAre("46m", "67m", "67m", "46m"));
    chooser.decisionButton->Click();
    AwaitTurn();
    EXPECT_EQ(rules::ToString(User().Melds().at(0).HaiList()), "645m");
}

TEST_F(UserSeat, CallsOffPassesCallsButNotRonAndEndsWithTheHand) {
    // The 4m could be called with 23m, but with calls off the turn must come to the user without a
    // press. The 1z completes the hand, and that offer must still appear.
    Play({.hands = {"123m456p789s1122z"}, .moves = "+9m - . . +4m - +8m - +1z - ron"});
    Screen().nakiSkipManager->nakiSkipText->Click();
    DoubleTap("9m");
    AwaitTurn();
    DoubleTap("8m");
    Press(Ron);
    AwaitWin();
    // The setting is read only after the next hand has loaded, since it must not carry over into
    // it.
    Table().Retry();
    FinishSceneChange();
    EXPECT_FALSE(store::SaveData::NakiSkip());
}

TEST_F(UserSeat, NineTerminalsEndsTheHandForGood) {
    Play(stories::kOrphans);
    Press(KyushuKyuhai);
    // The hand is already over, so these taps must neither discard nor bring it back to life in
    // the five seconds that follow.
    DoubleTap("5m");
    RunFor(5);
    EXPECT_TRUE(Table().kyokuEnd);
    EXPECT_EQ(Pond(), "");
}

TEST_F(UserSeat, TouchesChangeNothingInAReplay) {
    stories::StageReplay(stories::kKans);
    Open(scene::SceneName::Game);
    // The taps sit in the condition, so they are repeated each time it is checked until the replay
    // ends. The pond must still be the recorded one.
    ASSERT_TRUE(RunUntil([&] {
        for (tiles::Hai2D* view : User().ShownTiles()) {
            view->haiTouch->Tap();
            view->haiTouch->Tap();
        }
        return Table().IsEnding();
    }));
    AwaitWin();
    EXPECT_EQ(Pond(), "231z");
}

TEST_F(UserSeat, ATutorialLetsTheUserGiveTheRecordedAnswerAndNoOther) {
    struct ByHand : game::TutorialHold {
        bool AutoSetDahai() const override { return false; }
        bool NotCallNakiBeforeFinish() const override { return true; }
    };
    // Static because the table is given a bare pointer to it, which a local object might not
    // outlive.
    static ByHand lesson;
    stories::StageReplay(stories::kRiichi, true);
    scene::Runtime::Current().Load(scene::SceneName::Game);
    Step();
    Table().roles.tutorial = &lesson;
    Press(NakiPass);
    RunFor(1);
    Press(Reach);
    AwaitTurn();
    DoubleTap("9m");
    Press(TsumoAgari);
    AwaitWin();
}

TEST_F(UserSeat, ATutorialTakesTheRecordedAnswerPressedBeforeTheLessonLeftItToTheUser) {
    // The lesson hands the call over in a step that opens only after the panel is up, and the user is quicker.
    struct Late : game::TutorialHold {
        bool FlowWait(int) override { return holding; }
        bool AutoSetDahai() const override { return false; }
        bool NotCallNakiBeforeFinish() const override { return !holding; }
        bool holding = true;
    };
    static Late lesson;
    // The object survives a repeated run of the test, and the last run left holding false.
    lesson = {};
    stories::StageReplay(stories::kRiichi, true);
    scene::Runtime::Current().Load(scene::SceneName::Game);
    Step();
    Table().roles.tutorial = &lesson;
    // Pressed while the lesson still holds the hand. The press must be kept and take effect once
    // holding is cleared, without a second one.
    Press(Reach);
    RunFor(1);
    EXPECT_FALSE(User().AskedToDiscard()) << "the lesson still holds the hand";
    lesson.holding = false;
    AwaitTurn();
    EXPECT_TRUE(User().IsReached());
    DoubleTap("9m");
    Press(TsumoAgari);
    AwaitWin();
}

TEST_F(UserSeat, TheStripScrollsToATileTouchedInTheHandButNotToItsOwn) {
    Play(stories::kChi);
    RunFor(0.1);
    table::PlayerTehaiScroller& strip = *User().playerTehaiScroller;
    // Of 700 units 400 are in view, which leaves 300 to scroll. So 5z stops at 300, 3m goes back
    // to 0, and 2s lies between them at 175.
    strip.nodeWidth = 50;
    strip.haiEreaWidth = 700;
    strip.scrollEreaWidth = 400;
    // A tap on the strip selects the tile in the hand, but the strip itself must stay at 0.
    strip.playerTehaiScrollNode->At(12)->Receiver()->Tap();
    RunFor(0.4);
    EXPECT_TRUE(Held("5z").Selected());
    EXPECT_EQ(strip.ContentX(), 0);
    for (const auto& [tile, x] : {std::pair{"2s", 175}, {"5z", 300}, {"3m", 0}}) {
        Held(tile).haiTouch->Tap();
        RunFor(0.4);
        EXPECT_EQ(strip.ContentX(), x) << tile;
    }
}

}  // namespace
