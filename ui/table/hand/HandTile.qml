import QtQuick
import Miruteo

// A tile that can be touched. Its place stays where it is, and only its picture is lifted.
Item {
    id: root

    required property Hai2D item
    readonly property Hai2D model: root.item
    readonly property HaiTouchBase receiver: root.item.receiver
    required property real tileWidth
    // Room above the tile for the lift.
    readonly property real headroom: 14

    width: root.tileWidth
    height: picture.implicitHeight + root.headroom
    visible: root.item.active

    FlatTile {
        id: picture

        // In whole pixels, so that the slow bobbing draws few pictures.
        y: root.headroom - Math.round(2 * root.item.lift * Theme.pixelScale) / Theme.pixelScale
        item: root.item
        tileWidth: root.tileWidth
        standing: true

        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            visible: root.item.selected
            radius: picture.corner + 1
            color: "transparent"
            border.width: 2
            border.color: Theme.action
        }
        Badge {
            objectName: "safeMark"
            anchors.horizontalCenter: parent.horizontalCenter
            y: picture.depth - height + 1
            width: height
            height: 18
            visible: root.item.safePaiEffect.active
            text: "安"
            color: Theme.good
            border.color: Theme.text
        }
    }
}
