import QtQuick
import Miruteo

// The title of a section, behind a gold bar.
BodyText {
    id: root

    size: Theme.fontLarge
    bold: true
    leftPadding: 12

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 4
        height: root.size
        radius: 2
        color: Theme.gold
    }
}
