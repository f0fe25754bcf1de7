import QtQuick
import QtQuick.Layouts
import Miruteo

// The player's level while the points of a game are counted.
Section {
    id: root

    required property GetRankPointDialog level
    readonly property string change: root.level.eventReceiver.animator

    Layout.fillWidth: true
    model: root.level.root
    color: Theme.raised

    // Anchored, since a nested layout can leave these in a heap when they first appear while the count runs.
    Item {
        Layout.fillWidth: true
        implicitHeight: rank.implicitHeight

        BodyText {
            id: rank

            model: root.level.rankText
            size: 28
            tone: Theme.gold
            bold: true
        }
        Badge {
            id: news

            x: rank.width + Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: root.change !== ""
            text: root.change === "Up" ? "レベルアップ！" : "レベルダウン"
            color: root.change === "Up" ? Theme.gold : Theme.danger
            size: Theme.fontBody

            NumberAnimation on scale {
                running: news.visible
                from: 0.3
                to: 1
                duration: Theme.slow
                easing.type: Easing.OutBack
            }
        }
        BodyText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            model: root.level.subPointText
            size: Theme.fontTitle
            bold: true
        }
    }
    ProgressMeter {
        Layout.fillWidth: true
        model: root.level.gauge
        animated: false
    }
    BodyText {
        Layout.alignment: Qt.AlignRight
        model: root.level.pointText
        size: Theme.fontSmall + 1
        quiet: true
    }
}
