pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// Unseen items over the parts of the 3D table, for a lesson to point at: "pond0" to "pond3", "seatHand1" and so on.
Repeater {
    id: root

    required property TableLens lens

    model: 4

    OnTable {
        id: seat

        required property int index

        lens: root.lens
        elevation: 0.1

        Item {
            rotation: -90 * seat.index

            Item { objectName: "pond" + seat.index; x: -90; y: 96; width: 180; height: 120 }
            Item { objectName: "seatHand" + seat.index; x: -215; y: 250; width: 465; height: 44 }
        }
    }
}
