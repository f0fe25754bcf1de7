pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Miruteo

// The 3D table. Building it is slow, so the window keeps one, and each hand's screen lends it its tiles.
View3D {
    id: root

    // Both are null between hands.
    property alias tiles: instances.root
    property TableLens lens: null
    readonly property real reach: 1.62
    readonly property real rimWidth: 0.16

    camera: CustomCamera {
        position: root.lens ? root.lens.eye : Qt.vector3d(0, 0, 0)
        eulerRotation.x: root.lens ? root.lens.tilt : 0
        projection: root.lens ? root.lens.projection : Qt.matrix4x4()
    }
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: Theme.well
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    TileInstances {
        id: instances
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
    Model {
        geometry: RoundedBox {
            size: Qt.vector3d(0.9, 0.9, 0.2)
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

    Model {
        instancing: instances
        geometry: RoundedBox {
            size: instances.tileSize
            corner: 0.018
            bevel: 0.013
        }
        materials: StageMaterial {
            property vector3d size: instances.tileSize
            property vector3d face: rgb(Theme.tileFace)
            property vector3d back: rgb(Theme.tileBack)
            property vector3d highlight: rgb(Theme.tileAlert)
            property vector2d cell: atlas.cell
            property TextureInput faces: TextureInput {
                texture: Texture {
                    generateMipmaps: true
                    mipFilter: Texture.Linear
                    textureData: TileAtlas {
                        id: atlas
                    }
                }
            }

            vertex: "tile"
            fragment: "tile"
        }
    }
    Model {
        instancing: instances
        source: "#Rectangle"
        materials: StageMaterial {
            property vector3d size: instances.tileSize
            property vector3d highlight: rgb(Theme.tileAlert)
            property real blur: 0.05

            vertex: "shadow"
            fragment: "shadow"
            sourceBlend: CustomMaterial.One
            destinationBlend: CustomMaterial.OneMinusSrcAlpha
        }
    }
}
