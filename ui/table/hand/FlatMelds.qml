pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The user's melds, beside the hand.
Row {
    id: root

    required property NakiHaiBase area
    required property real tileWidth

    objectName: "melds"
    height: root.tileWidth * 2.2
    spacing: root.tileWidth * 0.15

    Repeater {
        model: root.area.melds

        Row {
            id: meld

            required property FuroBase item

            height: root.height

            Repeater {
                model: meld.item.cells

                Column {
                    id: cell

                    required property FuroCellBase item

                    y: root.height - height
                    spacing: -0.16 * root.tileWidth

                    Repeater {
                        model: cell.item.stack

                        FlatTile { tileWidth: root.tileWidth }
                    }
                }
            }
        }
    }
}
