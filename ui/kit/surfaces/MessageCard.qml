import QtQuick
import QtQuick.Layouts
import Miruteo

// A message with one button, or a question with two. Further children go below the message.
DialogCard {
    id: root

    property SceneLabel label: null
    property string message: root.label ? root.label.text : ""
    property SceneButton acceptButton: null
    property SceneButton cancelButton: null
    property string acceptText: root.acceptButton && root.acceptButton.text !== "" ? root.acceptButton.text : "OK"
    // Without a text there is no second button.
    property string cancelText: !root.cancelButton ? "" : root.cancelButton.text !== "" ? root.cancelButton.text : "キャンセル"
    // The accepted action cannot be undone.
    property bool dangerous: false

    signal accepted
    signal cancelled

    buttons: [
        PushButton {
            model: root.cancelButton
            visible: root.cancelText !== "" && (!root.cancelButton || root.cancelButton.active)
            text: root.cancelText
            onClicked: root.cancelled()
        },
        PushButton {
            model: root.acceptButton
            kind: root.dangerous ? PushButton.Danger : PushButton.Main
            text: root.acceptText
            onClicked: root.accepted()
        }
    ]

    BodyText {
        Layout.fillWidth: true
        visible: root.message !== ""
        topPadding: Theme.gap
        bottomPadding: Theme.gap
        text: root.message
        horizontalAlignment: root.message.length > 90 ? Text.AlignLeft : Text.AlignHCenter
    }
}
