import QtQuick
import Miruteo

// Keeps the 3D table under the screens, from the first hand on.
Loader {
    id: root

    required property Item shown
    readonly property StageScreen game: root.shown as StageScreen

    // A 3D view has as many pixels as it has units, so it undoes the scale of the canvas.
    width: parent.width * Theme.pixelScale
    height: parent.height * Theme.pixelScale
    scale: 1 / Theme.pixelScale
    transformOrigin: Item.TopLeft
    visible: root.game !== null
    active: false
    onGameChanged: root.active = root.active || root.game !== null
    source: "TableStage.qml"

    Binding { target: root.item; property: "tiles"; value: root.game ? root.game.tiles : null }
    Binding { target: root.item; property: "lens"; value: root.game ? root.game.lens : null }
}
