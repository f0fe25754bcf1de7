/*
 * Changes settings by tapping and reads them back from the store. What an event fixes is checked
 * by starting its rules before the scene opens.
 */
#include "round/table/MahjongManager.h"
#include "shell/settings/SettingManager.h"
#include "store/saved/SaveData.h"
#include "tour/driver/Tour.h"

using scene::SceneName;
using store::SettingType;
using store::SettingManager::GetNowType;

TEST_P(Tour, SettingRules) {
    Launch();
    Open(SceneName::Setting);
    Shot("rules");
    EXPECT_FALSE(IsShown("振聴で和了"));

    Tap("持ち点選択");
    Tap("30000");
    Shot("options");
    Tap("決定");
    EXPECT_EQ(GetNowType(SettingType::DefaultHavePoint), 30000);

    // A tap on the label works like one on the switch: the first turns the rule on, the second, on
    // the toggle itself, turns it off.
    Tap("赤5");
    EXPECT_EQ(GetNowType(SettingType::Akadora), rules::kRuleOn);
    Tap(Find<shell::SettingManager>().NodeOf(SettingType::Akadora).toggle);
    EXPECT_EQ(GetNowType(SettingType::Akadora), rules::kRuleOff);
    ScrollTo("対戦相手３");
    Shot("opponents");

    Tap("役・流局");
    Shot("yaku");
    ScrollTo("三家和");
    Shot("draws");
    PressBack();
    Step();
    EXPECT_EQ(ActiveScene(), SceneName::Title);
}

TEST_P(Tour, SettingDisplayAndAccount) {
    Launch();
    Open(SceneName::Setting);
    Tap("表示・音");
    Tap("安全牌を表示");
    Shot("display");
    ScrollTo("縦画面に固定");
    Shot("orientation");

    Tap("その他");
    Tap("名無し");
    // Exactly twelve characters, the longest name that its own text says will fit.
    Type("nameField", "十二文字まで入るなまえだ");
    Tap("変更する");
    RunFor(0.5);
    Tap("OK");
    EXPECT_TRUE(IsShown("十二文字まで入るなまえだ"));
    Shot("account");

    Tap("初期設定に戻す");
    Shot("reset");
    Tap("元に戻す");
    EXPECT_TRUE(store::SaveData::SafePai());
}

TEST_P(Tour, SettingDuringAnEvent) {
    Launch();
    // Has to come before the scene opens, which then leaves out the choice of match format.
    game::MahjongManager::InitializeGetsureiKai();
    Open(SceneName::Setting);
    Shot("tournament");
    EXPECT_FALSE(IsShown("試合形式"));
}
