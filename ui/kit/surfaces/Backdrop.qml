import QtQuick
import Miruteo

// The felt behind every menu, with a faint pattern of waves.
Image {
    id: root

    anchors.fill: parent
    source: "qrc:/assets/art/felt.svg"

    // Laid out in pixels and scaled back, since a tiled image repeats at its size in pixels.
    Image {
        width: root.width * Theme.pixelScale
        height: root.height * Theme.pixelScale
        scale: 1 / Theme.pixelScale
        transformOrigin: Item.TopLeft
        source: "qrc:/assets/art/waves.svg"
        sourceSize.width: 2 * Theme.pixels(32)
        sourceSize.height: Theme.pixels(32)
        fillMode: Image.Tile
    }
}
