import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property TableMenu menu

    anchors.fill: parent

    DialogCard {
        model: root.menu.card
        title: "メニュー"
        cardWidth: App.portrait ? 360 : 500
        buttons: PushButton {
            model: root.menu.closeButton
            kind: PushButton.Main
        }

        GridLayout {
            columns: App.portrait ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: root.menu.exits

                ListRow {
                    required property TableExit item

                    Layout.fillWidth: true
                    Layout.preferredWidth: 200
                    model: item
                    glyph: item.glyph
                }
            }
        }
    }
    MessageCard {
        model: root.menu.question
        label: root.menu.question
        acceptButton: root.menu.leaveButton
        cancelButton: root.menu.stayButton
        dangerous: true
    }
}
