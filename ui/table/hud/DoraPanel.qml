pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The dora indicators, the ura under them after a win in riichi, and the sticks on the table.
Panel {
    id: root

    required property MahjongManager table
    required property Tenbo tenbo

    component Indicators: Column {
        id: indicators

        property alias title: caption.text
        property alias slots: tiles.model

        spacing: 2

        BodyText {
            id: caption

            size: Theme.fontSmall
            quiet: true
        }
        Row {
            Repeater {
                id: tiles

                TileFace {
                    required property SceneImage item

                    model: item
                    tileWidth: 25
                }
            }
        }
    }

    objectName: "doraPanel"
    width: parts.width + 2 * parts.x
    height: parts.height + 12
    color: Theme.glass

    Grid {
        id: parts

        x: 6
        y: 5
        columns: App.portrait ? 3 : 1
        columnSpacing: Theme.margin
        rowSpacing: 4
        verticalItemAlignment: Grid.AlignBottom

        Indicators {
            objectName: "doraIndicators"
            title: "ドラ表示牌"
            slots: root.table.doraImage
        }
        Indicators {
            visible: root.table.uraDoraRoot.active
            title: "裏ドラ表示牌"
            slots: root.table.uraDoraImage
        }
        StickCounters {
            objectName: "sticks"
            columns: App.portrait ? 1 : 2
            columnSpacing: 3
            tenbo: root.tenbo
        }
    }
}
