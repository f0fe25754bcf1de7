pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Miruteo

// What never changes: the floor, the felt and the rim.
StageView {
    id: root

    readonly property real reach: 1.62
    readonly property real rimWidth: 0.16

    // Multisampling would take 25 MB, and the rim hides its edges in shade.
    smoothing: SceneEnvironment.NoAA

    Model {
        source: "#Rectangle"
        z: -0.3
        scale: Qt.vector3d(0.2, 0.2, 1)
        materials: StageMaterial {
            property vector3d lit: rgb(Theme.floor)
            property vector3d dark: rgb(Theme.well)
            property real edge: root.reach + root.rimWidth

            fragment: "floor"
        }
    }
    Model {
        source: "#Rectangle"
        scale: Qt.vector3d(root.reach + 0.05, root.reach + 0.05, 1).times(0.02)
        materials: StageMaterial {
            property vector3d bright: rgb(Theme.felt)
            property vector3d dark: rgb(Theme.feltDark)
            property real reach: root.reach

            fragment: "felt"
        }
    }
    Repeater3D {
        model: 4

        Node {
            required property int index

            eulerRotation.z: 90 * index

            Model {
                position: Qt.vector3d(root.rimWidth / 2, root.reach + root.rimWidth / 2, 0)
                geometry: RoundedBox {
                    size: Qt.vector3d(2 * root.reach + root.rimWidth + 0.02, root.rimWidth, 0.22)
                    corner: 0.035
                    bevel: 0.035
                    segments: 4
                }
                materials: StageMaterial {
                    property vector3d tone: rgb(Theme.wood)
                    property real figure: 0.09

                    fragment: "wood"
                }
            }
        }
    }
}
