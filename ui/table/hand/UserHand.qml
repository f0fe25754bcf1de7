pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The user's tiles across the screen: the hand, the drawn tile and the melds, or the meld chooser in the hand's place.
Item {
    id: root

    required property Player player
    required property TableLens lens
    readonly property SeatTiles tiles: root.player.seatTiles
    readonly property MentsuSelectManager chooser: root.player.mentsuSelectManager
    readonly property real tileWidth: Math.min(50, root.width / 14.25)
    readonly property real margin: (root.width - 14.25 * root.tileWidth) / 2

    // A tile that flies to the pond from where it stands.
    component HeldTile: HandTile {
        id: held

        tileWidth: root.tileWidth

        Connections {
            target: held.item

            function onLocating() {
                held.item.PlaceOver(root.lens.FeltAt(held.mapToItem(root.parent, held.width / 2, held.height)));
            }
        }
    }

    height: drawn.height

    TileTouchArea {
        objectName: "hand"
        x: root.margin
        width: drawn.x + drawn.width
        height: root.height
        visible: !root.chooser.active

        // Placed by index, so that a leaving tile keeps its gap until it has landed.
        Repeater {
            id: row

            model: root.tiles.teHai.row

            HeldTile {
                id: tile

                required property int index
                property real place: tile.index

                objectName: "handTile" + tile.index
                x: tile.place * root.tileWidth

                Behavior on place {
                    NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
                }
            }
        }
        HeldTile {
            id: drawn

            objectName: "drawnTile"
            x: (row.count + 0.25) * root.tileWidth
            item: root.tiles.tsumo as Hai2D
        }
    }
    TileTouchArea {
        id: choices

        // In portrait it takes the scroller's room too, for two rows of larger tiles.
        readonly property int columns: App.portrait ? 7 : 14
        readonly property real tileWidth: App.portrait ? 48 : root.tileWidth

        objectName: "meldChooser"
        x: App.portrait ? (root.width - width) / 2 : root.margin
        width: childrenRect.width
        height: childrenRect.height
        visible: root.chooser.active

        Repeater {
            model: root.chooser.nodeList

            HandTile {
                required property int index

                x: index % choices.columns * width
                y: Math.floor(index / choices.columns) * height
                tileWidth: choices.tileWidth
            }
        }
    }
    FlatMelds {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !(App.portrait && root.chooser.active)
        area: root.tiles.nakiHai
        tileWidth: root.tileWidth * (App.portrait ? 0.66 : 0.72)
    }
}
