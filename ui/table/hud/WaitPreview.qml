pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The tiles that would win after discarding the lifted one, each with the number that the user cannot see.
Panel {
    id: root

    required property ReachInfoDialog preview
    required property real maximumWidth
    readonly property real cell: root.preview.waitCount <= 3 ? 40 : 30

    objectName: "waitPreview"
    model: root.preview
    visible: root.preview.active && root.preview.waitCount > 0
    width: parts.width + 2 * parts.x
    height: parts.height + 2 * parts.y
    color: Theme.panel

    Column {
        id: parts

        x: 7
        y: 5
        spacing: 3

        Row {
            spacing: Theme.gap

            BodyText {
                height: warning.implicitHeight
                text: "待ち牌"
                size: Theme.fontSmall
                quiet: true
            }
            Badge {
                id: warning

                visible: root.preview.furitenWaring.active
                text: "フリテン"
                color: Theme.danger
            }
        }
        Grid {
            columns: Math.max(1, Math.floor((root.maximumWidth - 2 * parts.x) / root.cell))

            Repeater {
                model: root.preview.nodeList

                Column {
                    id: column

                    required property ResultMentsuNodeRoot item

                    width: root.cell
                    visible: column.item.active

                    Repeater {
                        model: column.item.resultMentsuNode

                        FlatTile {
                            x: 2
                            tileWidth: root.cell - (root.preview.waitCount > 12 && !App.portrait ? 9 : 4)
                        }
                    }
                    BodyText {
                        width: root.cell
                        height: 16
                        text: column.item.machiCountText.text + "枚"
                        size: root.cell > 30 ? 14 : Theme.fontSmall
                        bold: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
}
