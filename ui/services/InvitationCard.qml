import QtQuick
import QtQuick.Layouts
import Miruteo

MessageCard {
    id: root

    required property InductionMahjongDialog invitation

    model: root.invitation.dialog
    title: root.invitation.titleText.text
    label: root.invitation.messageText
    acceptButton: root.invitation.installButtonText
    cancelButton: root.invitation.closeButton

    TileRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        tiles: "555z 666z 777z"
        tileWidth: 30
    }
}
