import QtQuick
import Miruteo

// Keeps the 3D table under the screens, from the first hand on.
Loader {
    id: root

    required property Item shown
    readonly property StageScreen game: root.shown as StageScreen

    anchors.fill: parent
    visible: root.game !== null
    active: false
    onGameChanged: root.active = root.active || root.game !== null
    source: "TableStage.qml"

    Binding { target: root.item; property: "screen"; value: root.game }
}
