import QtQuick
import Miruteo

// The quad, filled with its part of the texture.
Rectangle {
    id: root

    required property TestS2 model
    readonly property rect uv: root.model.uvBounds

    visible: root.model.active
    implicitWidth: 48
    implicitHeight: 32
    color: Theme.tileFace
    clip: true

    Image {
        x: -root.uv.x * width
        y: -root.uv.y * height
        width: root.width / root.uv.width
        height: root.height / root.uv.height
        source: root.model.mainTex
        sourceSize.width: Theme.pixels(width)
        sourceSize.height: Theme.pixels(height)
    }
}
