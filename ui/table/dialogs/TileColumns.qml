pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// A row of ResultMentsuNodeRoot that shrinks to its width. Each drops into its place as it is switched on.
Item {
    id: root

    required property var columns
    property real tileWidth: 36
    // Dots under the tiles, one for each time that a tile counts as dora.
    property bool marks: false
    // The room above the tiles, once a meld has a caption to put there.
    property real headroom: 0

    implicitWidth: row.width
    implicitHeight: root.headroom + row.height * row.scale

    component Dots: Repeater {
        id: dots

        required property color tone

        delegate: Component {
            Rectangle {
                width: root.tileWidth / 5.5
                height: width
                radius: width / 2
                color: dots.tone
            }
        }
    }

    Row {
        id: row

        y: root.headroom
        scale: Math.min(1, root.width / Math.max(1, row.width))
        transformOrigin: Item.TopLeft

        Repeater {
            model: root.columns

            Item {
                id: column

                required property ResultMentsuNodeRoot item
                property real shown: column.item.active ? 1 : 0

                width: column.item.padding * 1.5 + faces.width
                height: root.tileWidth * (root.marks ? 1.78 : 1.5)
                opacity: column.shown

                Behavior on shown {
                    NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
                }

                // It keeps its size when the row shrinks.
                Badge {
                    x: faces.x
                    y: -root.headroom / row.scale
                    width: column.item.callSize * root.tileWidth * row.scale
                    height: 16
                    scale: 1 / row.scale
                    transformOrigin: Item.TopLeft
                    visible: text !== ""
                    text: column.item.callName
                    color: Theme.control
                    Component.onCompleted: {
                        if (text !== "")
                            root.headroom = height + 2;
                    }
                }
                Row {
                    id: faces

                    anchors.right: parent.right
                    y: -14 * (1 - column.shown)

                    Repeater {
                        model: column.item.resultMentsuNode

                        TileFace {
                            required property ResultMentsuNode item

                            tileWidth: root.tileWidth
                            source: item.sprite
                            tint: item.color
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: faces.horizontalCenter
                    anchors.bottom: parent.bottom
                    visible: root.marks
                    spacing: 2

                    Dots { model: column.item.dora; tone: Theme.gold }
                    Dots { model: column.item.uraDora; tone: Theme.plus }
                    Dots { model: column.item.akaDora; tone: Theme.minus }
                }
            }
        }
    }
}
