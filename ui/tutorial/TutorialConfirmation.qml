import QtQuick
import QtQuick.Layouts
import Miruteo

MessageCard {
    id: root

    required property TutorialListManager list

    model: root.list.confirmationDialog
    acceptButton: root.list.startButton
    cancelButton: root.list.confirmationDialog.closeButton

    MarkupText {
        Layout.fillWidth: true
        model: root.list.confirmationText
        size: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
    }
}
