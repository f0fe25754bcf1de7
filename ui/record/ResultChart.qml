pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// Ten games: bars against the scale of points at the left, and a line of places against the scale at the right.
Panel {
    id: root

    required property RecordGrapthManager graph
    readonly property real columnWidth: plot.width / 10
    // Narrow columns write their points on two alternating lines.
    readonly property bool staggered: root.columnWidth < 48

    BodyText {
        x: Theme.margin
        y: Theme.gap
        text: "■ 持ち点"
        size: Theme.fontSmall
        tone: Theme.plus
        bold: true
    }
    BodyText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        text: "古い ← 直近10戦 → 新しい"
        size: Theme.fontSmall
        quiet: true
    }
    BodyText {
        x: root.width - width - Theme.margin
        y: Theme.gap
        text: "● 順位"
        size: Theme.fontSmall
        tone: Theme.gold
        bold: true
    }
    Item {
        id: plot

        anchors.fill: parent
        anchors.margins: 42
        anchors.bottomMargin: root.staggered ? 44 : 30

        Repeater {
            model: 7

            Rectangle {
                id: rule

                required property int index

                y: plot.height * (1 - rule.index / 6)
                width: plot.width
                height: 1
                color: rule.index === 0 ? Theme.brightLine : Theme.line

                BodyText {
                    anchors.right: parent.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: (rule.index + 1) + "万"
                    size: Theme.fontSmall
                    tone: Theme.plus
                }
                BodyText {
                    anchors.left: parent.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    visible: rule.index >= 1 && rule.index <= 4
                    text: (5 - rule.index) + "位"
                    size: Theme.fontSmall
                    tone: Theme.gold
                }
            }
        }
        Repeater {
            model: root.graph.recordGrapthNodeList

            Item {
                id: column

                required property int index
                required property RecordGrapthNode item

                // The middle of the column's foot. Each line runs over the next bar.
                x: (column.index + 0.5) * root.columnWidth
                y: plot.height
                z: -column.index + 10
                visible: column.item.image.active

                Rectangle {
                    anchors.horizontalCenter: parent.left
                    anchors.bottom: parent.top
                    width: root.columnWidth * 0.62
                    height: Math.max(2, plot.height * column.item.image.fillAmount)
                    radius: 3
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.alpha(Theme.plus, 0.75) }
                        GradientStop { position: 1; color: Qt.alpha(Theme.plus, 0.25) }
                    }
                }
                BodyText {
                    anchors.horizontalCenter: parent.left
                    y: root.staggered && column.index % 2 === 1 ? 21 : 5
                    model: column.item.point
                    size: Theme.fontSmall
                    bold: true
                }
                UILineRenderer {
                    y: -plot.height * column.item.tenHeight
                    to: Qt.point(column.item.line.x * root.columnWidth, -column.item.line.y * plot.height)
                    color: Theme.gold
                }
                Badge {
                    parent: plot
                    x: column.x - width / 2
                    y: plot.height * (1 - column.item.tenHeight) - height / 2
                    z: 20
                    width: 22
                    height: 22
                    visible: column.item.ten.active
                    text: column.item.rank
                    color: column.item.rank === 1 ? Theme.gold : Theme.panel
                    border.color: Theme.gold
                    border.width: 2
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: notice.width
            height: notice.height + 2 * Theme.margin
            visible: root.graph.nonData.active
            color: root.color

            EmptyNotice {
                id: notice

                anchors.centerIn: parent
                width: 300
                glyph: "graph"
                text: "対局の記録はまだありません"
                detail: "対局を終えると、ここにグラフが描かれます。"
            }
        }
    }
}
