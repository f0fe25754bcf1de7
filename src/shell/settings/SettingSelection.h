#pragma once

#include "scene/widgets/Widgets.h"
#include "store/saved/HouseRules.h"

namespace shell {

class SettingManager;

/// The row of one option, with its tick.
using SettingSelectionNode = scene::Toggle;

/// The dialog that lists the options of a rule. Exactly one is ticked, and closing stores it; cancelling stores none.
class SettingSelection : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Label, titleText)
    SCENE_CHILD(scene::Label, hint)
    SCENE_LIST(shell::SettingSelectionNode, nodeList)
    SCENE_CHILD(scene::Button, closeButton, "決定")

public:
    explicit SettingSelection(SettingManager& settingManager);

    /// Opens the dialog.
    void SetInfo(store::SettingType type, int storedIndex);
    void Select(int optionIndex);
    void Close();
    void Cancel();

private:
    void ChengeToggle(int optionIndex);

    SettingManager& settingManager_;
    store::SettingType type_ = {};
    int ticked_ = 0;
};

}  // namespace shell
