pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// One line of a step: runs of words, each with the tile that follows it.
Row {
    id: root

    required property var pieces

    Repeater {
        model: root.pieces

        Row {
            id: piece

            required property var modelData

            MarkupText {
                height: Math.max(implicitHeight, root.pieces.length > 1 ? 32 : 0)
                markup: piece.modelData.markup
            }
            Item {
                visible: piece.modelData.tile !== ""
                width: face.width + 3
                height: 32

                TileFace {
                    id: face

                    anchors.centerIn: parent
                    tile: piece.modelData.tile
                    tileWidth: 21
                }
            }
        }
    }
}
