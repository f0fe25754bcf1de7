import QtQuick
import Miruteo

// The title's one obvious way on.
PushButton {
    id: root

    required property SceneLabel detail

    kind: PushButton.Main
    radius: Theme.cardRadius
    horizontalPadding: 0
    contentItem: face

    Item {
        id: face

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: Theme.cardRadius - 4
            color: "transparent"
            border.color: Theme.gold
            opacity: 0.55
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.padding

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 50
                height: 50
                radius: 25
                color: Theme.text

                Glyph {
                    anchors.centerIn: parent
                    name: "play"
                    size: 32
                    color: Theme.action
                }
            }
            Column {
                spacing: -4
                bottomPadding: 4

                BodyText {
                    text: root.text
                    size: Theme.fontHuge
                    bold: true
                    font.letterSpacing: 3
                }
                BodyText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    model: root.detail
                    size: Theme.fontSmall + 1
                }
            }
        }
    }
}
