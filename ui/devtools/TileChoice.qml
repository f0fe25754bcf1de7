import QtQuick
import Miruteo

// One of the 34 kinds as a button; `kind` counts them in the catalogue's order.
Tappable {
    id: root

    required property int kind
    property bool marked: false

    implicitHeight: 58
    contentItem: Item {}

    TileFace {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.down ? 1 : root.hovered ? -1 : 0
        tileWidth: 36
        tile: (root.kind % 9 + 1) + "mpsz"[Math.floor(root.kind / 9)]
        tint: root.marked ? Theme.gold : "white"
    }
}
