import QtQuick
import Miruteo

// The arrow over what the user is to press. It hops for a while, then lets the screen rest.
Item {
    id: root

    required property rect frame

    x: root.frame.x + root.frame.width / 2
    y: root.frame.y
    visible: root.frame.width > 0

    Rectangle {
        id: arrow

        property real hop

        x: -width / 2
        y: -height - 3 - arrow.hop
        width: 28
        height: 28
        radius: 14
        color: Theme.gold
        border.color: Theme.ink

        SequentialAnimation on hop {
            running: root.visible
            loops: 12

            NumberAnimation { from: 0; to: 8; duration: Theme.slow / 2; easing.type: Easing.OutQuad }
            NumberAnimation { from: 8; to: 0; duration: Theme.slow / 2; easing.type: Easing.InQuad }
        }

        Glyph {
            anchors.centerIn: parent
            name: "down"
            size: 22
            color: Theme.ink
        }
    }
}
