#pragma once

#include "scene/widgets/Widgets.h"
#include "store/saved/HouseRules.h"

namespace shell {

class SettingManager;

/// The row of one house rule: a toggle, or a button that shows the chosen option and opens the others.
class SettingNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Label, text)
    SCENE_CHILD(scene::Label, hint)
    SCENE_CHILD(scene::Toggle, toggle)
    SCENE_CHILD(scene::Button, button)

public:
    SettingNode(SettingManager& settingManager, store::SettingType type);

    /// Shows the rule as it is stored.
    void SetUp();

private:
    void ToggleCaller(bool isOn);
    void ButtonCaller();

    SettingManager& settingManager_;
    const store::HouseRule& rule_;
};

}  // namespace shell
