import QtQuick
import Miruteo

// One flat tile with its thickness. Its size follows from `tileWidth`.
Item {
    id: root

    property SceneImage model: null
    // A tile in the notation of TileRow, such as "5m", for pictures that no model stands behind.
    property string tile
    property url source: root.model ? root.model.sprite : Kit.TileSprite(root.tile)
    // Multiplies the body and leaves the ink alone; white is none.
    property color tint: root.model && root.model.color !== "" ? root.model.color : "white"
    property bool faceDown: String(root.source) === Kit.tileBack
    property bool sideways: false
    // A tile of a hand shows its top edge; one lying on the table shows its near side.
    property bool standing: false
    property real tileWidth: 36

    readonly property real depth: root.tileWidth * 0.16
    readonly property real corner: root.tileWidth * 0.11
    readonly property real faceWidth: root.sideways ? root.tileWidth * 4 / 3 : root.tileWidth
    readonly property real faceHeight: root.sideways ? root.tileWidth : root.tileWidth * 4 / 3

    function tinted(base: color): color {
        // A dark tint is eased, or the ink would be hard to read on it.
        const ease = Math.pow(root.tint.hsvValue, -0.55);
        return Qt.rgba(base.r * root.tint.r * ease, base.g * root.tint.g * ease, base.b * root.tint.b * ease, 1);
    }

    visible: !root.model || root.model.active
    implicitWidth: root.faceWidth
    implicitHeight: root.faceHeight + root.depth

    // The back and the side, of which no more is drawn than shows beyond the face.
    Rectangle {
        y: root.standing ? 0 : root.implicitHeight - height
        width: root.faceWidth
        height: root.depth + 2 * root.corner
        radius: root.corner
        color: root.tinted(root.faceDown ? Theme.tileSide : Qt.darker(Theme.tileBack, root.standing ? 1 : 1.12))
    }
    Rectangle {
        readonly property real inset: root.depth * (root.faceDown ? 0.58 : 0.42)

        y: root.standing ? inset : root.implicitHeight - height - inset
        width: root.faceWidth
        height: root.depth + 2 * root.corner
        radius: root.corner
        color: root.tinted(root.faceDown ? Qt.darker(Theme.tileBack, 1.25) : Theme.tileSide)
    }
    Rectangle {
        id: face

        y: root.standing ? root.depth : 0
        width: root.faceWidth
        height: root.faceHeight
        radius: root.corner
        color: root.tinted(root.faceDown ? Theme.tileBack : Theme.tileFace)
        border.width: 0.6
        border.color: Qt.darker(face.color, 1.3)
        border.pixelAligned: false

        Image {
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            width: root.tileWidth * 0.92
            height: width * 4 / 3
            rotation: root.sideways ? -90 : 0
            visible: !root.faceDown
            source: root.source
            sourceSize.width: Theme.pixels(root.tileWidth * 1.38)
            sourceSize.height: Theme.pixels(root.tileWidth * 1.84)
        }
    }
}
