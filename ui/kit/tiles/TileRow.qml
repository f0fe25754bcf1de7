pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// Tiles written as text: "123m 0p 77z", where 0 is a red five and 1z to 7z are 東南西北白發中. A space leaves a gap,
// "-" lays the next tile sideways, "*" marks it and "#" is a tile face down. Shrinks to fit `maximumWidth`.
Item {
    id: root

    property string tiles
    property real tileWidth: 30
    property real maximumWidth: Infinity
    property bool standing: false

    readonly property real span: Kit.TileSpan(root.tiles)
    readonly property real unit: Math.max(1, Math.min(root.tileWidth, root.maximumWidth / Math.max(1, root.span)))

    implicitWidth: root.span * root.unit
    implicitHeight: root.unit * 1.5

    Repeater {
        model: Kit.Tiles(root.tiles)

        TileFace {
            required property var modelData

            x: modelData.x * root.unit
            anchors.bottom: root.bottom
            tileWidth: root.unit
            source: modelData.sprite
            sideways: modelData.sideways
            standing: root.standing
            tint: modelData.marked ? Theme.tileMark : "white"
        }
    }
}
