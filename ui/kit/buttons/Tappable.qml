import QtQuick
import QtQuick.Templates as T
import Miruteo

// What every button has in common, without a look: it follows its model, and a tap sounds and calls it.
T.AbstractButton {
    id: root

    property SceneButton model: null
    // For a button whose action plays a sound of its own.
    property bool silent: false

    visible: !root.model || root.model.active
    enabled: !root.model || root.model.interactable
    text: root.model ? root.model.text : ""
    implicitWidth: Math.max(Theme.touch, root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(Theme.touch, root.implicitContentHeight + root.topPadding + root.bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.ClickFocus
    onClicked: {
        if (!root.silent && !(root.model && root.model.ownSound))
            Kit.PlayTap();
        if (root.model)
            root.model.Click();
    }
}
