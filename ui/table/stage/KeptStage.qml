import QtQuick
import Miruteo

// Keeps the 3D table under the screens, from the first hand on.
Loader {
    id: root

    required property Item screen
    readonly property GameScreenView game: root.screen as GameScreenView

    // A 3D view has as many pixels as it has units, so it undoes the scale of the canvas.
    width: parent.width * Theme.pixelScale
    height: parent.height * Theme.pixelScale
    scale: 1 / Theme.pixelScale
    transformOrigin: Item.TopLeft
    visible: root.game !== null
    active: false
    onGameChanged: root.active = root.active || root.game !== null

    sourceComponent: TableStage {
        tiles: root.game ? root.game.model.mahjongManager : null
        lens: root.game ? root.game.lens : null
    }
}
