pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// A day of the calendar, with a stamp for each kind of game finished on it.
Rectangle {
    id: root

    required property CalenderNode node
    readonly property bool complete: root.node.flame === CalenderNode.Clear
    readonly property real stampSize: Math.min(17, (root.width - 8) / 3)

    radius: 6
    color: [Qt.alpha(Theme.well, 0.4), Theme.well, Theme.raised, Qt.tint(Theme.raised, Qt.alpha(Theme.gold, 0.22))][root.node.flame]
    border.width: root.node.todayMark.active ? 2 : 1
    border.color: root.node.todayMark.active ? Theme.gold : root.complete ? Theme.goldLine : root.node.root.active ? Theme.line : "transparent"

    BodyText {
        x: 6
        y: 2
        visible: root.node.root.active
        model: root.node.day
        size: Theme.fontSmall + 1
        bold: true
    }
    Glyph {
        x: root.width - width - 4
        y: 4
        visible: root.node.star.active
        name: "star"
        size: 16
        color: Theme.gold
    }
    Row {
        x: (root.width - 3 * root.stampSize - 2) / 2
        y: root.height - root.stampSize - 5
        spacing: 1

        Repeater {
            model: root.node.clearCount

            Rectangle {
                id: stamp

                required property int index

                width: root.stampSize
                height: root.stampSize
                radius: root.stampSize / 2
                color: Theme.action

                Glyph {
                    anchors.centerIn: parent
                    name: "check"
                    size: root.stampSize - 4
                }
                SequentialAnimation {
                    running: stamp.visible && root.node.stampPosition === stamp.index + 1
                    alwaysRunToEnd: true

                    NumberAnimation { target: stamp; property: "opacity"; from: 0; to: 0; duration: 2 * Theme.normal }
                    ParallelAnimation {
                        NumberAnimation { target: stamp; property: "opacity"; to: 1; duration: Theme.normal }
                        NumberAnimation { target: stamp; property: "scale"; from: 5; to: 1; duration: Theme.slow; easing.type: Easing.OutBounce }
                    }
                }
            }
        }
    }
}
