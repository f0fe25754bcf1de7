import QtQuick
import QtQuick.Layouts
import Miruteo

DialogCard {
    id: root

    required property ExitDialog dialog

    model: root.dialog
    title: "ゲームの終了"
    cardWidth: 426
    padding: 14

    BodyText {
        Layout.fillWidth: true
        padding: Theme.gap
        text: "ゲームを終了しますか？"
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: root.dialog.urlButton.active ? 52 : Theme.touch

        PushButton {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -root.dialog.sidePosition
            width: root.dialog.sideSize
            height: parent.height
            model: root.dialog.leftButton
        }
        PushButton {
            anchors.centerIn: parent
            width: 2 * root.dialog.sidePosition - root.dialog.sideSize - 2 * Theme.gap
            height: parent.height
            horizontalPadding: 4
            model: root.dialog.urlButton
            kind: PushButton.Gold
            size: Theme.fontBody
        }
        PushButton {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: root.dialog.sidePosition
            width: root.dialog.sideSize
            height: parent.height
            model: root.dialog.rightButton
            kind: PushButton.Main
        }
    }
}
