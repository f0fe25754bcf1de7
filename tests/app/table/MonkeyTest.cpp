/*
 * Plays whole games with random touches and requires that they still reach their end. In every
 * frame Act does at most one kind of thing to the screen, then Step lets the app run on. The first
 * test checks the table as the play log grows, and the second restarts the app at random and
 * compares the record of the hand before and after. The touches and the seed of device.random both
 * come from random_, so the order of draws from it is part of what makes a game repeatable.
 */
#include <random>

#include "app/screens/GameScreen.h"
#include "shell/title/TitleManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SettingManager.h"
#include "support/app/AppTest.h"
#include "support/app/monkey/Discards.h"
#include "support/round/CheckTable.h"

namespace {

/// A user who touches anything at any moment. With --gtest_repeat and --gtest_shuffle it plays other games each time.
class Monkey : public AppTest, public testing::WithParamInterface<int> {
protected:
    // The count must not be zero, since it is the divisor.
    int Below(std::size_t count) { return static_cast<int>(random_() % count); }

    template <class T>
    static void Collect(scene::Object& object, std::vector<T*>& found) {
        // An object that isn't live hides its whole subtree, so children are not looked at either.
        if (!object.IsLive()) return;
        if (auto* match = qobject_cast<T*>(&object)) found.push_back(match);
        for (scene::Object* child : object.Children()) Collect(*child, found);
    }

    void TouchATile(table::Player& user) {
        std::vector<tiles::Hai2D*> views;
        Collect(user, views);
        if (views.empty()) return;
        tiles::HaiTouchBase& touch = *views[Below(views.size())]->Receiver();
        // Draws 4 to 7 reach the default, so half of the touches are one to three taps. The rest
        // are single pointer events in no sensible order, such as an up without a down.
        switch (Below(8)) {
            case 0: return touch.OnPointerEnter();
            case 1: return touch.OnPointerDown();
            case 2: return touch.OnPointerUp(Below(2), Below(2));
            case 3: return touch.OnPointerExit();
            default:
                for (int taps = 1 + Below(3); taps > 0; --taps) touch.Tap();
        }
    }

    void DiscardWell(table::Player& user) {
        tiles::Hai2D* best = SoundDiscard(user);
        // Both taps go to the same tile, as it takes two to discard. Without a suggestion from
        // SoundDiscard nothing is tapped.
        for (int taps = 0; best && taps < 2; ++taps) best->haiTouch->Tap();
    }

    /// Any button but those that leave the game.
    void PressAButton(app::GameScreen& screen) {
        std::vector<scene::Button*> buttons;
        for (scene::Object* part :
             std::initializer_list<scene::Object*>{screen.mahjongManager, screen.dialogs, screen.nakiSkipManager}) {
            Collect(*part, buttons);
        }
        // Added without the check for being live, so there is a button to draw even when the parts
        // above have none to offer.
        buttons.push_back(screen.gyakutenButton);
        std::erase(buttons, screen.dialogs->handEnd->leaveButton);
        buttons[Below(buttons.size())]->Click();
    }

    void Act(app::GameScreen& screen) {
        // The limits are cumulative, and a draw whose condition fails falls through to a later
        // line. A 0 without an active agariDomeJudge touches a tile, as 1 does; 2 to 7 discard, or
        // press a button when no discard is asked for; 8 to 29 press a button; 30 to 39 let the
        // frame pass.
        const int choice = Below(40);
        if (choice < 1 && screen.User()->agariDomeJudge->IsActive()) return screen.User()->DecideAgariDome(Below(2));
        if (choice < 2) return TouchATile(*screen.User());
        if (choice < 8 && screen.User()->AskedToDiscard()) return DiscardWell(*screen.User());
        if (choice < 30) return PressAButton(screen);
    }

    // With shuffling, parameter 3 and a random seed of 42 give 4203; without it the seed is just
    // 3. The parameters stay below 100, so two of them never share a seed in one run.
    std::mt19937 random_{static_cast<unsigned>(
        GetParam() + (GTEST_FLAG_GET(shuffle) ? 100 * testing::UnitTest::GetInstance()->random_seed() : 0))};
};

TEST_P(Monkey, NeverBreaksTheTableOrLeavesItStuck) {
    device.random = std::make_shared<platform::Random>(random_());
    Launch();
    game::MahjongManager::Initialize();
    game::GameState& state = game::MahjongManager::State();
    for (int rule = static_cast<int>(rules::SettingType::AgariDome); rule <= 35; ++rule) {
        state.SettingVaules.bySlot[rule] = Below(2);
    }
    // Comes after the coin flips, so that none of them can replace this value.
    state.SettingVaules.bySlot[static_cast<int>(rules::SettingType::BattleType)] = 1;
    game::MahjongManager::SettingLocalSet();
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    Open(scene::SceneName::Game);

    constexpr int kPatienceFrames = 60 * 60;
    std::size_t events = 0;
    // Counts the frames since the play log last changed, not the length of the game. A long game
    // passes, but 3600 frames in a row without a new event fail.
    for (int still = 0; !Find<game::MahjongManager>().shukyoku; ++still) {
        auto& screen = Find<app::GameScreen>();
        // The exchange hands back the size seen in the previous frame and stores the present one,
        // so the branch runs once for each change.
        if (std::exchange(events, state.PlayLog.size()) != state.PlayLog.size()) {
            still = 0;
            if (HasJustDrawn(*screen.mahjongManager)) {
                ASSERT_TRUE(CheckTable(*screen.mahjongManager, 4 * state.DefaultPlayerPoint));
            }
        }
        ASSERT_LT(still, kPatienceFrames) << game::ReproductionManager::Data().GetStringFormat().toStdString();
        Act(screen);
        Step();
    }
}

TEST_P(Monkey, FinishesAHalfGameThoughItKeepsClosingTheApp) {
    using game::ReproductionManager;
    device.random = std::make_shared<platform::Random>(random_());
    store::SettingManager::SetKey(rules::SettingType::BattleType, 1);
    Launch();
    Find<shell::TitleManager>().NormalPlay();
    FinishSceneChange();

    // Unlike the count in the test above, this one is never reset: it limits the whole game,
    // restarts included.
    constexpr int kPatienceFrames = 60 * 60 * 60;
    for (int frame = 0; !Find<game::MahjongManager>().shukyoku; ++frame) {
        ASSERT_LT(frame, kPatienceFrames) << ReproductionManager::Data().GetStringFormat().toStdString();
        if (Below(1000) == 0) {
            // A copy, because it must outlast the restart to be compared with what was resumed.
            const auto played = ReproductionManager::Data().recordReproductionList;
            Restart();
            Find<shell::TitleManager>().NormalPlay();
            Find<shell::ResumeOffer>().resumeButton->Click();
            ASSERT_TRUE(
                RunUntil([] { return game::MahjongManager::State().initialized && ReproductionManager::IsRecord(); }));
            const auto& resumed = ReproductionManager::Data().recordReproductionList;
            // The old record must be a prefix of the resumed one. After a, b a resumed a, b, c
            // passes, while a alone or a, c fails.
            ASSERT_EQ(std::ranges::mismatch(played, resumed).in1, played.end()) << "the hand went differently";
        }
        Act(Find<app::GameScreen>());
        Step();
    }

    using store::RecordData::GetKey;
    EXPECT_GE(game::MahjongManager::State().Ba, rules::Fan::Nan);
    // However often the app was closed, the game must be counted once, and each of its hands once.
    EXPECT_EQ(GetKey(store::RecordType::hansousenCount), 1);
    EXPECT_EQ(GetKey(store::RecordType::kyokuCount), game::MahjongManager::State().KyokuBattleCount);
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(1, 5));

}  // namespace
