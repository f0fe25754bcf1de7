import QtQuick
import QtQuick.Layouts
import Miruteo

DialogCard {
    id: root

    required property RateDialog dialog

    model: root.dialog
    title: root.dialog.titleText.text
    buttons: [
        PushButton { model: root.dialog.refuseButtonText },
        PushButton { model: root.dialog.laterButtonText },
        PushButton { model: root.dialog.rateButtonText; kind: PushButton.Main }
    ]

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 4

        Repeater {
            model: 5

            Glyph { name: "star"; size: 34; color: Theme.gold }
        }
    }
    BodyText {
        Layout.fillWidth: true
        bottomPadding: Theme.gap
        model: root.dialog.messageText
        horizontalAlignment: Text.AlignHCenter
    }
}
