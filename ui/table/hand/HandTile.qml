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

    // The picture follows one wave of a lifted tile's bobbing and then rests, so that a long think draws nothing.
    Timer {
        id: wave

        interval: 1000 * Math.PI
        running: root.item.selected
    }
    Binding {
        target: picture
        property: "y"
        value: root.headroom - Math.round(2 * root.item.lift * Theme.pixelScale) / Theme.pixelScale
        when: wave.running || !root.item.selected
        restoreMode: Binding.RestoreNone
    }
    FlatTile {
        id: picture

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
