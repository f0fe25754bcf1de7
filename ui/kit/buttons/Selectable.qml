import QtQuick
import QtQuick.Templates as T
import Miruteo

// What every two-state control has in common, without a look. It shows `on` and never changes it itself.
T.AbstractButton {
    id: root

    // A SceneToggle, or a SceneButton together with a binding of `on`.
    property SceneObject model: null
    readonly property SceneToggle toggleModel: root.model as SceneToggle
    readonly property SceneButton buttonModel: root.model as SceneButton
    property bool on: root.toggleModel ? root.toggleModel.isOn : false
    property bool silent: false

    visible: !root.model || root.model.active
    enabled: root.toggleModel ? root.toggleModel.interactable : !root.buttonModel || root.buttonModel.interactable
    text: root.toggleModel ? root.toggleModel.text : root.buttonModel ? root.buttonModel.text : ""
    implicitWidth: Math.max(Theme.touch, root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(Theme.touch, root.implicitContentHeight + root.topPadding + root.bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.ClickFocus
    onClicked: {
        if (root.toggleModel)
            root.toggleModel.Click();
        else if (root.buttonModel)
            root.buttonModel.Click();
        // After the action, so that the switch that mutes the effects is already silent.
        if (!root.silent && !(root.buttonModel && root.buttonModel.ownSound))
            Kit.PlayTap();
    }
}
