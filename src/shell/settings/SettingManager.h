#pragma once

#include "online/ranking/NameChangeDialog.h"
#include "services/SupportDialogs.h"
#include "shell/settings/SettingNode.h"
#include "shell/settings/SettingSelection.h"
#include "store/saved/SaveData.h"
#include "store/saved/SettingManager.h"

namespace shell {

/// The settings screen. Every change is stored as it is made; `store::SettingManager` keeps the values.
class SettingManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, backButton)
    /// The value is the tab shown.
    SCENE_CHILD(scene::Dropdown, tabButtons, QStringList{"ルール", "役・流局", "表示・音", "その他"})

    /// The rows of the rules, a list for each `store::RuleGroup`.
    SCENE_LIST(shell::SettingNode, generalRules)
    SCENE_LIST(shell::SettingNode, opponents)
    SCENE_LIST(shell::SettingNode, localYaku)
    SCENE_LIST(shell::SettingNode, doubleYakuman)
    SCENE_LIST(shell::SettingNode, abortiveDraws)
    SCENE_HIDDEN(shell::SettingSelection, settingSelection, *this)

    /// An event is played by fixed rules, so coming from one shows a notice in place of the rows.
    SCENE_CHILD(scene::Object, normalGameObjes)
    SCENE_HIDDEN(scene::Object, getsureiKaiObjes)
    SCENE_HIDDEN(scene::Object, dailyObjes)

    SCENE_CHILD(scene::Toggle, soundBGM)
    SCENE_CHILD(scene::Toggle, soundSE)
    SCENE_CHILD(scene::Toggle, nakiHaiStayKawaToggle)
    SCENE_CHILD(scene::Toggle, doraMarkToggle)
    SCENE_CHILD(scene::Toggle, tsumoGiriMarkToggle)
    SCENE_CHILD(scene::Toggle, shantenDisplayToggle)
    SCENE_CHILD(scene::Toggle, safePaiToggle)
    SCENE_CHILD(scene::Toggle, localNotificationToggle)
    SCENE_CHILD(scene::Dropdown, orientationChengeButtons)

    SCENE_CHILD(scene::Button, nameButton)
    SCENE_CHILD(online::NameChangeDialog, nameChange)
    SCENE_CHILD(scene::Button, contactButton)
    SCENE_CHILD(scene::Button, accountDeletionButton)
    SCENE_CHILD(services::SupportDialogs, support)
    SCENE_CHILD(scene::Button, resetButton)
    SCENE_HIDDEN(scene::Dialog, resetDialog)
    SCENE_CHILD(scene::Button, confirmResetButton)

public:
    SettingManager();

    void TabChenge(int tab) { tabButtons->SetValue(tab); }
    /// Stores a rule's option and shows it.
    void ValueChenge(store::SettingType type, int optionIndex);
    void OpenSettingSelection(store::SettingType type);
    SettingNode& NodeOf(store::SettingType type) const { return *nodeList_.at(static_cast<int>(type)); }

    /// Each of these flips a saved flag and shows it.
    void SoundChengeBGM();
    void SoundChengeSE();
    void ChengeNakiHaiStayKawa() { Flip(store::SaveData::NakiHaiStayKawa, nakiHaiStayKawaToggle); }
    void ChengeDoraMark() { Flip(store::SaveData::DoraMark, doraMarkToggle); }
    void ChengeTsumoGiriMark() { Flip(store::SaveData::TsumoGiriMark, tsumoGiriMarkToggle); }
    void ChengeShantenDisplay() { Flip(store::SaveData::ShantenDisplay, shantenDisplayToggle); }
    void ChengeSafePai() { Flip(store::SaveData::SafePai, safePaiToggle); }
    void ChengeLocalNotification() { Flip(store::SaveData::LocalNotification, localNotificationToggle); }

    /// Stores the choice; the screen turns only with `UpdateOrientation`.
    void ChengeOrientationType(store::OrientationType type);
    void UpdateOrientation();

    /// Brings back the defaults and builds the screen anew.
    void InitializeSetting();
    void Title();

protected:
    void Update() override;

private:
    static void Flip(const store::Saved<bool>& aid, scene::Toggle* toggle);
    void Back();
    void NodeSetUp();
    void SetUpToggles();
    void SetUpOrientation();
    void ShowModeLayout();

    std::vector<SettingNode*> nodeList_;
};

}  // namespace shell
