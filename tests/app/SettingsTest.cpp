/*
 * Operates the Setting screen as a user would and checks that the choices reach the store, show on
 * the screen and act on the app. A rule is chosen in a list that commits on closing, while the
 * switches act with the click. Some tests restart the app or reload the screen, because a choice
 * has to outlast both.
 */
#include "round/table/MahjongManager.h"
#include "shell/settings/SettingManager.h"
#include "shell/title/TitleManager.h"
#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"
#include "support/app/AppTest.h"

namespace {

using store::SettingType;
using store::SettingManager::GetNowType;

struct Settings : AppTest {
    void SetUp() override {
        Launch();
        Open(scene::SceneName::Setting);
    }

    shell::SettingManager& Screen() { return Find<shell::SettingManager>(); }
    // Taps the options in turn and then closes the list, which stores the choice. With no taps it
    // only opens and closes it.
    void Choose(SettingType rule, std::initializer_list<int> taps) {
        Screen().NodeOf(rule).button->Click();
        for (const int option : taps) Screen().settingSelection->nodeList->At(option)->Click();
        Screen().settingSelection->closeButton->Click();
    }
};

TEST_F(Settings, TheOptionTappedLastIsTheOneStored) {
    Choose(SettingType::DefaultHavePoint, {0, 5});
    EXPECT_EQ(GetNowType(SettingType::DefaultHavePoint), 30000);
    EXPECT_EQ(Screen().NodeOf(SettingType::DefaultHavePoint).button->Text(), "30000");

    // Option 3 is 28000 points and option 5 is 30000. Tapping 3 twice must not undo it, and
    // opening and closing the list without a tap must leave it stored.
    Choose(SettingType::DefaultHavePoint, {3, 3});
    Choose(SettingType::DefaultHavePoint, {});
    EXPECT_EQ(GetNowType(SettingType::DefaultHavePoint), 28000);
}

TEST_F(Settings, TheBackKeyLeavesTheOptionsUntouchedAndStaysOnTheScreen) {
    const int stored = GetNowType(SettingType::DefaultHavePoint);
    // If 30000 were stored already, the tap on option 5 would change nothing and the test would
    // prove nothing.
    ASSERT_NE(stored, 30000);
    Screen().NodeOf(SettingType::DefaultHavePoint).button->Click();
    Screen().settingSelection->nodeList->At(5)->Click();
    app->Runtime().nextInput.back = true;
    Step();
    EXPECT_FALSE(Screen().settingSelection->IsActive());
    EXPECT_EQ(GetNowType(SettingType::DefaultHavePoint), stored);
    EXPECT_EQ(Screen().NodeOf(SettingType::DefaultHavePoint).button->Text(), QString::number(stored));
    // Lets any scene change that the key might have begun run to its end, so the check below would
    // notice it.
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Setting);
}

TEST_F(Settings, AHalfGameSurvivesARestartAndLastsTwoRounds) {
    Choose(SettingType::BattleType, {1});
    Restart();
    Find<shell::TitleManager>().playButton->Click();
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Game);
    EXPECT_EQ(game::MahjongManager::State().LastBa, 2);
}

TEST_F(Settings, SwitchesActAtOnceAndResetShowsThemBackAtTheirDefaults) {
    // Looks the toggles up anew on each call, since the reset is followed by a scene change and
    // earlier pointers may not outlive it.
    const auto switches = [this] {
        return std::array{Screen().NodeOf(SettingType::Kuitan).toggle, Screen().soundSE, Screen().safePaiToggle};
    };
    for (scene::Toggle* toggle : switches()) toggle->Click();
    EXPECT_EQ(GetNowType(SettingType::Kuitan), rules::kRuleOff);
    // Inverse to its toggle: the mute is on when the sound is switched off.
    EXPECT_TRUE(store::SoundManager::Mute::Se());
    EXPECT_FALSE(store::SaveData::SafePai());

    Screen().InitializeSetting();
    FinishSceneChange();
    for (const scene::Toggle* toggle : switches()) EXPECT_TRUE(toggle->IsOn());
}

TEST_F(Settings, AFixedOrientationTurnsTheScreenAndIsKept) {
    Screen().orientationChengeButtons->Choose(static_cast<int>(store::OrientationType::fixedPortrait));
    Step();
    EXPECT_TRUE(app->Portrait());

    Quit();
    // Puts the device back to a freely turning landscape display, so the portrait after the launch
    // can only come from the stored setting.
    device.display.SetOrientation(platform::ScreenOrientation::AutoRotation);
    device.display.Resize({1280, 720});
    Launch();
    EXPECT_TRUE(app->Portrait());
}

}  // namespace
