import QtQuick
import Miruteo

// The arrow at what the user is to press. It hops for a while, then lets the screen rest.
Item {
    id: root

    // The room of the arrow and its hop, and its turn: 0 when it comes from above, 90 from the right.
    required property rect place
    required property int angle

    x: root.place.x
    y: root.place.y
    width: root.place.width
    height: root.place.height
    visible: root.place.width > 0

    // Upright, the arrow points down to the foot of its room.
    Item {
        anchors.centerIn: parent
        width: arrow.width
        height: arrow.height + 8
        rotation: root.angle

        Rectangle {
            id: arrow

            property real hop

            y: 8 - arrow.hop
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
}
