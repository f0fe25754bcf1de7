/*
 * Runs the settings screen: it builds a row for each house rule, sets the switches from the saved
 * values and stores each change at once. A rule's row calls `ValueChenge` directly from its
 * toggle, or opens the selection dialog, which calls it on closing; both ways end with the row
 * reading the stored value again. The sound and display switches flip a saved flag and then show
 * it. The constructor sets everything up from storage, which is why a reset can simply load the
 * scene again.
 */
#include "shell/settings/SettingManager.h"

#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "scene/orientation/DeviceOrientationDetector.h"
#include "scene/orientation/DeviceorientationFixer.h"
#include "store/media/SoundManager.h"

namespace shell {

using Mute = store::SoundManager::Mute;

SettingManager::SettingManager() {
    NodeSetUp();
    SetUpToggles();
    SetUpOrientation();
    ShowModeLayout();
    backButton->OnClick([this] { Title(); });
    nameButton->OnClick([this] { nameChange->Open(); });
    contactButton->OnClick([this] { support->OpenContact(); });
    accountDeletionButton->OnClick([this] { support->OpenAccountDeletion(); });
    resetButton->OnClick([this] { resetDialog->SetActive(true); });
    confirmResetButton->OnClick([this] { InitializeSetting(); });
}

void SettingManager::NodeSetUp() {
    // Indexed by the value of `store::RuleGroup`, so the lists must stand in the order of that
    // enum. `at` throws for a group beyond the fifth.
    const std::array content{generalRules, opponents, localYaku, doubleYakuman, abortiveDraws};
    for (const store::HouseRule& rule : store::HouseRules()) {
        // `NodeOf` finds a row by the value of its type, so `HouseRules` has to list the rules in
        // the order of `SettingType`, with none left out. Otherwise a change would refresh another
        // rule's row.
        nodeList_.push_back(content.at(static_cast<int>(rule.group))->Add(*this, rule.type));
        nodeList_.back()->SetUp();
    }
}

void SettingManager::SetUpToggles() {
    const auto setUp = [this](scene::Toggle* toggle, bool isOn, void (SettingManager::*flip)()) {
        // The saved state is set before the signal is connected, so that showing it can't run the
        // flip and store the opposite.
        toggle->SetIsOn(isOn);
        connect(toggle, &scene::Toggle::toggled, this, flip);
    };
    // What is saved is the mute, while the switch shows the sound: a mute of false puts the switch
    // on.
    setUp(soundBGM, !Mute::Bgm(), &SettingManager::SoundChengeBGM);
    setUp(soundSE, !Mute::Se(), &SettingManager::SoundChengeSE);
    setUp(nakiHaiStayKawaToggle, store::SaveData::NakiHaiStayKawa(), &SettingManager::ChengeNakiHaiStayKawa);
    setUp(doraMarkToggle, store::SaveData::DoraMark(), &SettingManager::ChengeDoraMark);
    setUp(tsumoGiriMarkToggle, store::SaveData::TsumoGiriMark(), &SettingManager::ChengeTsumoGiriMark);
    setUp(shantenDisplayToggle, store::SaveData::ShantenDisplay(), &SettingManager::ChengeShantenDisplay);
    setUp(safePaiToggle, store::SaveData::SafePai(), &SettingManager::ChengeSafePai);
    setUp(localNotificationToggle, store::SaveData::LocalNotification(), &SettingManager::ChengeLocalNotification);
}

void SettingManager::SetUpOrientation() {
    const auto& names = store::SettingManager::OrientationTypeStrings;
    // The index of an option is cast to and from `OrientationType`, so the names must follow the
    // order of that enum.
    orientationChengeButtons->SetOptions(QStringList(names.begin(), names.end()));
    orientationChengeButtons->SetValue(static_cast<int>(store::SettingManager::GetOrientation()));
    orientationChengeButtons->OnChoose([this](int index) {
        ChengeOrientationType(static_cast<store::OrientationType>(index));
        UpdateOrientation();
    });
}

void SettingManager::ShowModeLayout() {
    const game::GameState& game = game::MahjongManager::State();
    getsureiKaiObjes->SetActive(game.GetsureiKaiMode);
    dailyObjes->SetActive(game.DailyGameMode);
    // The rows show when neither event mode is set. The flags are read once, as the screen is
    // built.
    normalGameObjes->SetActive(!game.GetsureiKaiMode && !game.DailyGameMode);
}

void SettingManager::Update() {
    if (scene::Inputs().back) Back();
}

void SettingManager::Back() {
    // One press closes one layer. An open selection is cancelled, so its tick isn't stored; then
    // come the support dialogs, the name change and the reset dialog, and the first that closes
    // ends the search. With none open, the press leaves for the title.
    if (settingSelection->IsActive()) return settingSelection->Cancel();
    if (support->Back() || nameChange->Back() || scene::Dialog::CloseFirst({resetDialog})) return;
    Title();
}

void SettingManager::ValueChenge(store::SettingType type, int optionIndex) {
    // Stored first, because `SetUp` takes what it shows from storage and not from an argument.
    store::SettingManager::SetKey(type, optionIndex);
    NodeOf(type).SetUp();
}

void SettingManager::OpenSettingSelection(store::SettingType type) {
    settingSelection->SetInfo(type, store::SettingManager::GetKey(type));
}

void SettingManager::SoundChengeBGM() {
    Mute::SetBgm(!Mute::Bgm());
    soundBGM->SetIsOn(!Mute::Bgm());
}

void SettingManager::SoundChengeSE() {
    Mute::SetSe(!Mute::Se());
    soundSE->SetIsOn(!Mute::Se());
    // The effects that come back give a sample of themselves in place of the switch's tap.
    if (!Mute::Se()) store::SoundManager::PlaySe(store::Sound::Name::set_sample);
}

void SettingManager::Flip(const store::Saved<bool>& aid, scene::Toggle* toggle) {
    // The new state comes from the saved flag and not from the switch, which is then set to match
    // it.
    aid.Set(!aid());
    toggle->SetIsOn(aid());
}

void SettingManager::ChengeOrientationType(store::OrientationType type) {
    orientationChengeButtons->SetValue(static_cast<int>(type));
    store::SettingManager::SetOrientation(type);
}

void SettingManager::UpdateOrientation() {
    scene::DeviceorientationFixer::OrientationUpdate();
    scene::DeviceOrientationDetector::ClearPrevOrientation();
}

void SettingManager::InitializeSetting() {
    // The reset must come before the scene change, since the new screen reads the stored values
    // while it is built.
    store::SettingManager::Reset();
    scene::SceneChange::FadeIn(scene::SceneName::Setting);
}

void SettingManager::Title() {
    scene::SceneChange::FadeIn(scene::SceneName::Title);
}

}  // namespace shell
