/*
 * Lets the user pick one option of a rule. `SetInfo` builds a row for each option and ticks the
 * stored one, a tap moves the tick through `ChengeToggle`, and `Close` hands the ticked index to
 * the settings screen.
 */
#include "shell/settings/SettingSelection.h"

#include "shell/settings/RuleHints.h"
#include "shell/settings/SettingManager.h"
#include "store/media/SoundManager.h"

namespace shell {

SettingSelection::SettingSelection(SettingManager& settingManager) : settingManager_(settingManager) {
    closeButton->OnClick([this] { Close(); });
}

void SettingSelection::SetInfo(store::SettingType type, int storedIndex) {
    type_ = type;
    const store::HouseRule& rule = store::HouseRuleOf(type);
    titleText->SetText(rule.title);
    hint->SetText(RuleHint(type));
    nodeList->Clear();
    for (int index = 0; index < std::ssize(rule.options); ++index) {
        // The new state of the toggle is ignored: a tap on the ticked row ticks it again, so there
        // is no way to leave none ticked.
        nodeList->Add(rule.options[index].text)->OnToggle([this, index](bool) { ChengeToggle(index); });
    }
    // The rows must exist by now, as this sets the tick on each of them.
    ChengeToggle(storedIndex);
    SetActive(true);
}

void SettingSelection::ChengeToggle(int optionIndex) {
    ticked_ = optionIndex;
    for (int index = 0; index < nodeList->Count(); ++index) nodeList->At(index)->SetIsOn(index == ticked_);
}

void SettingSelection::Select(int optionIndex) {
    settingManager_.ValueChenge(type_, optionIndex);
}

void SettingSelection::Close() {
    // Stores the tick even when it hasn't moved.
    Select(ticked_);
    SetActive(false);
}

void SettingSelection::Cancel() {
    SetActive(false);
    store::SoundManager::PlaySe(store::Sound::Name::close3);
}

}  // namespace shell
