import QtQuick
import QtQuick3D
import Miruteo

// Tiles and their shadows.
StageView {
    id: root

    required property TileInstances instances

    Model {
        instancing: root.instances
        geometry: RoundedBox {
            size: root.instances.tileSize
            corner: 0.018
            bevel: 0.013
        }
        materials: StageMaterial {
            property vector3d size: root.instances.tileSize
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
        instancing: root.instances
        source: "#Rectangle"
        materials: StageMaterial {
            property vector3d size: root.instances.tileSize
            property vector3d highlight: rgb(Theme.tileAlert)
            property real blur: 0.05

            vertex: "shadow"
            fragment: "shadow"
            sourceBlend: CustomMaterial.One
            destinationBlend: CustomMaterial.OneMinusSrcAlpha
        }
    }
}
