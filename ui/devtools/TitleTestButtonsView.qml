import QtQuick
import QtQuick.Layouts
import Miruteo

// A button on the title, and the card of test buttons that it opens.
Item {
    id: root

    required property TitleTestButtons model

    visible: root.model.live

    PushButton {
        x: (root.width - App.referenceResolution.width) / 2 + (App.portrait ? 25 : 20)
        y: (root.height - App.referenceResolution.height) / 2 + 68
        width: 56
        model: root.model.openButton
        tone: Theme.callViolet
        size: 14
        horizontalPadding: 0
    }
    DialogCard {
        model: root.model.card
        closeButton: root.model.card.closeButton
        title: "開発者メニュー"
        cardWidth: 580
        buttons: PushButton {
            model: root.model.offButton
            kind: PushButton.Danger
        }

        CommandGrid {
            columns: App.portrait ? 2 : 3
            buttons: root.model.buttons
        }
        RowLayout {
            Layout.preferredHeight: 32

            BodyText {
                Layout.fillWidth: true
                text: root.model.outcome.text || "各ボタンは、押すとすぐに実行されます。"
                quiet: true
            }
            TestS2View { model: root.model.meshTest }
        }
    }
}
