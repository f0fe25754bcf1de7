pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// A row of ResultMentsuNodeRoot that shrinks to its width. Each drops into its place as it is switched on. A place of
// two tiles, the called one of an added kan, lays them sideways, the added tile on the called one.
Item {
    id: root

    required property var columns
    property real tileWidth: 36
    // Dots under the tiles, one for each time that a tile counts as dora.
    property bool marks: false
    // The room above the tiles, once a meld has a caption to put there.
    property real headroom: 0
    // How far a stack of sideways tiles stands above the upright ones, in tile widths.
    property real riseTiles: 0
    readonly property real rise: root.riseTiles * root.tileWidth
    readonly property real uprightHeight: root.tileWidth * (4 / 3 + 0.16)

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
            id: places

            model: root.columns

            Item {
                id: column

                required property int index
                required property ResultMentsuNodeRoot item
                property real shown: column.item.active ? 1 : 0
                readonly property bool stacked: tiles.count > 1
                // A sideways tile shows no more of its thickness than the tile under it.
                readonly property real facesHeight: column.stacked ? (tiles.count - 1 + 1.16) * root.tileWidth : root.uprightHeight

                function claimRise() {
                    root.riseTiles = Math.max(root.riseTiles, (column.facesHeight - root.uprightHeight) / root.tileWidth);
                }
                // How far the tallest place of the meld that begins here stands above the upright tiles.
                // Each takes the count of places, so that a binding that calls it is evaluated again as places come.
                function meldRise(count: int): real {
                    let rise = 0;
                    for (let i = column.index; i < column.index + column.item.callSize && i < count; ++i) {
                        const place = places.itemAt(i) as Item;
                        if (place)
                            rise = Math.max(rise, place.facesHeight - root.uprightHeight);
                    }
                    return rise;
                }
                function meldWidth(count: int): real {
                    const last = places.itemAt(Math.min(column.index + column.item.callSize, count) - 1) as Item;
                    return last ? last.x + last.width - column.x - faces.x : column.item.callSize * root.tileWidth;
                }

                width: column.item.padding * 1.5 + faces.width
                height: root.rise + root.tileWidth * (root.marks ? 1.78 : 1.5)
                opacity: column.shown
                onStackedChanged: column.claimRise()
                Component.onCompleted: column.claimRise()

                Behavior on shown {
                    NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
                }

                // It keeps its size when the row shrinks.
                Badge {
                    x: faces.x
                    y: root.rise - column.meldRise(places.count) - root.headroom / row.scale
                    width: column.meldWidth(places.count) * row.scale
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
                Item {
                    id: faces

                    anchors.right: parent.right
                    y: root.rise + root.uprightHeight - column.facesHeight - 14 * (1 - column.shown)
                    width: column.stacked ? root.tileWidth * 4 / 3 : tiles.count * root.tileWidth
                    height: column.facesHeight

                    Repeater {
                        id: tiles

                        model: column.item.resultMentsuNode

                        TileFace {
                            required property int index
                            required property ResultMentsuNode item

                            x: column.stacked ? 0 : index * root.tileWidth
                            // The nearer tile hides the edge of the one beyond it.
                            z: -index
                            y: column.stacked ? (tiles.count - 1 - index) * root.tileWidth : 0
                            tileWidth: root.tileWidth
                            sideways: column.stacked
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
