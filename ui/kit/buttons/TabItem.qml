import QtQuick
import QtQuick.Layouts
import Miruteo

// One tab of a TabStrip.
Selectable {
    id: root

    // An icon over the text, for a tall tab.
    property string glyph

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    horizontalPadding: 8
    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radius
        color: root.on ? Theme.gold : Theme.control
        opacity: root.on || root.down ? 1 : root.hovered ? 0.6 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
    }
    contentItem: caption

    BodyText {
        id: caption

        text: root.text
        color: root.on ? Theme.ink : Theme.quietText
        bold: true
        fit: true
        horizontalAlignment: Text.AlignHCenter
        topPadding: root.glyph === "" ? 0 : icon.size

        Glyph {
            id: icon

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            name: root.glyph
            color: root.on ? Theme.ink : Theme.quietText
        }
    }
}
