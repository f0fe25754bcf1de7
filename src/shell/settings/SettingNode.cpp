/*
 * Fills the row of one house rule and passes the user's input on. The row keeps no value of its
 * own: `ToggleCaller` and `ButtonCaller` go to the settings screen, which stores the choice and
 * calls `SetUp` to show it.
 */
#include "shell/settings/SettingNode.h"

#include "shell/settings/RuleHints.h"
#include "shell/settings/SettingManager.h"

namespace shell {

SettingNode::SettingNode(SettingManager& settingManager, store::SettingType type)
    : settingManager_(settingManager), rule_(store::HouseRuleOf(type)) {
    text->SetText(rule_.title);
    hint->SetText(RuleHint(type));
    SetActive(rule_.row != store::RuleRow::Hidden);
    toggle->SetActive(rule_.row == store::RuleRow::Toggle);
    button->SetActive(rule_.row == store::RuleRow::List);
    toggle->OnToggle([this](bool isOn) { ToggleCaller(isOn); });
    button->OnClick([this] { ButtonCaller(); });
}

void SettingNode::SetUp() {
    // The stored key is an index into the rule's options and isn't checked here, so it must be in
    // range.
    const store::RuleOption& chosen = rule_.options[store::SettingManager::GetKey(rule_.type)];
    // This compares the option's value, whereas `ToggleCaller` stores an option's index.
    toggle->SetIsOn(chosen.value == rules::kRuleOn);
    button->SetText(chosen.text);
}

void SettingNode::ToggleCaller(bool isOn) {
    settingManager_.ValueChenge(rule_.type, isOn ? store::kOptionOn : store::kOptionOff);
}

void SettingNode::ButtonCaller() {
    settingManager_.OpenSettingSelection(rule_.type);
}

}  // namespace shell
