import QtQuick
import Miruteo

// The arrow at what the user is to press. It hops for a while, then lets the screen rest.
Item {
    id: root

    // The room of the arrow and its hop, and its turn: 0 when it comes from above, 90 from the right.
    required property rect place
    required property int angle
    // The arrow's size and how far it hops, as the room was reckoned with them.
    required property real size
    required property real hop

    x: root.place.x
    y: root.place.y
    width: root.place.width
    height: root.place.height
    visible: root.place.width > 0

    // Upright, the arrow points down to the foot of its room.
    Item {
        anchors.centerIn: parent
        width: arrow.width
        height: arrow.height + root.hop
        rotation: root.angle

        Rectangle {
            id: arrow

            property real raised

            y: root.hop - arrow.raised
            width: root.size
            height: root.size
            radius: root.size / 2
            color: Theme.gold
            border.color: Theme.ink

            SequentialAnimation on raised {
                running: root.visible
                loops: 12

                NumberAnimation { from: 0; to: root.hop; duration: Theme.slow / 2; easing.type: Easing.OutQuad }
                NumberAnimation { from: root.hop; to: 0; duration: Theme.slow / 2; easing.type: Easing.InQuad }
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
