import QtQuick
import QtQuick3D
import Miruteo

// The 3D table. Building it is slow, so the window keeps one, and each hand's screen lends it its tiles.
Item {
    id: root

    // Null between hands.
    property StageScreen screen: null
    readonly property MahjongManager table: root.screen ? root.screen.table : null

    TableLens {
        id: lens

        frame: root.screen ? root.screen.lens.frame : Qt.rect(0, 0, 0, 0)
        tilt: root.screen ? root.screen.lens.tilt : 0
    }
    // Kept as one opaque picture, which is the cheapest kind to show in every frame.
    ShaderEffect {
        property ShaderEffectSource source: ShaderEffectSource {
            sourceItem: room
            sourceRect: furniture.area
            textureSize.width: Theme.pixels(furniture.area.width)
            textureSize.height: Theme.pixels(furniture.area.height)
            hideSource: true
            smooth: false
        }

        anchors.fill: parent
        anchors.topMargin: -Theme.overhang
        blending: false
    }
    Item {
        id: room

        anchors.fill: parent

        TableFurniture {
            id: furniture

            lens: lens
            area: Qt.rect(0, -Theme.overhang, root.width, root.height + Theme.overhang)
        }
        // The user's hand stands on a ledge of its own, which fades into the table.
        Rectangle {
            y: root.screen ? root.screen.ledgeTop : 0
            width: parent.width
            height: parent.height - y
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: App.portrait ? 0.2 : 0.8; color: Theme.panel }
            }
        }
    }
    OnTable {
        id: felt

        lens: lens
        visible: root.table && !root.table.ryukyokuDialog.active

        SeatNames {
            table: root.table
            unit: felt.unit
        }
    }
    TileView {
        lens: lens
        area: lens.tileBounds
        // Drawn a little larger and scaled down: nearly as smooth as multisampled, in far less memory.
        smoothing: SceneEnvironment.SSAA
        instances: TileInstances { root: root.table; flying: false }

        // The body of the centre panel, which hides a little of the far pond.
        Model {
            z: 0.04
            geometry: RoundedBox {
                size: Qt.vector3d(0.9, 0.9, 0.12)
                corner: 0.08
                bevel: 0.022
                segments: 5
            }
            materials: StageMaterial {
                property vector3d tone: rgb(Theme.raised)
                property real figure: 0

                fragment: "wood"
            }
        }
    }
    // A discard flies in a small picture of its own, while that of the other tiles stands still.
    TileView {
        lens: lens
        area: lens.Around(lens.toScreen, instances.focus)
        instances: TileInstances { root: root.table; flying: true }
    }
}
