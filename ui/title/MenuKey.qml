import QtQuick
import QtQuick.Layouts
import Miruteo

// A key of the title's menu: an icon over its name.
PushButton {
    id: root

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    tone: Theme.raised
    radius: Theme.radius + 3
    horizontalPadding: 4
    contentItem: face

    Item {
        id: face

        Column {
            anchors.centerIn: parent
            spacing: 2

            Glyph {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.glyph
                size: 28
                color: Theme.gold
            }
            BodyText {
                text: root.text
                bold: true
            }
        }
    }
}
