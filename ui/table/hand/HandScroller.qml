pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The hand again in tiles that suit a finger, for the narrow screen.
Flickable {
    id: root

    required property PlayerTehaiScroller scroller
    required property Player player
    readonly property real tileWidth: 54

    objectName: "handScroller"
    height: drawn.height + 10
    contentWidth: strip.width + 2 * strip.x
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    onContentXChanged: {
        if (root.moving)
            root.scroller.Dragged(root.contentX);
    }

    Binding { target: root.scroller; property: "nodeWidth"; value: root.tileWidth }
    Binding { target: root.scroller; property: "haiEreaWidth"; value: root.contentWidth }
    Binding { target: root.scroller; property: "scrollEreaWidth"; value: root.width }
    Connections {
        target: root.scroller
        enabled: !root.moving

        function onContentXChanged() {
            root.contentX = root.scroller.contentX;
        }
    }
    HandTouchArea {
        id: strip

        player: root.player
        x: Theme.gap
        width: drawn.x + drawn.width
        height: drawn.height

        Repeater {
            model: root.scroller.playerTehaiScrollNode

            HandTile {
                required property int index

                x: index * root.tileWidth
                tileWidth: root.tileWidth
            }
        }
        HandTile {
            id: drawn

            x: (root.scroller.tehaiCount + 0.25) * root.tileWidth
            item: root.scroller.tsumoHaiTehaiScrollNode
            tileWidth: root.tileWidth
        }
    }
    Rectangle {
        parent: root
        x: Theme.gap + root.visibleArea.xPosition * (root.width - 2 * Theme.gap)
        y: root.height - height
        width: root.visibleArea.widthRatio * (root.width - 2 * Theme.gap)
        height: 4
        radius: 2
        visible: root.visibleArea.widthRatio < 1
        color: Theme.brightLine
    }
}
