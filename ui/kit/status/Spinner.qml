import QtQuick
import Miruteo

// Turns while something is awaited.
Glyph {
    id: root

    property SceneObject model: null

    visible: !root.model || root.model.active
    name: "spinner"
    size: 36
    color: Theme.gold

    RotationAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
