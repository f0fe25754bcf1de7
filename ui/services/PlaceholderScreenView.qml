import QtQuick
import QtQuick.Layouts
import Miruteo

Rectangle {
    id: root

    required property PlaceholderScreen model

    anchors.fill: parent
    visible: root.model.active
    color: Theme.well

    InputBlocker {}
    ColumnLayout {
        anchors.centerIn: parent
        width: 300
        spacing: Theme.margin

        Glyph {
            Layout.alignment: Qt.AlignHCenter
            name: root.model.rewarded ? "play" : "tv"
            size: 56
            color: Theme.brightLine
        }
        BodyText {
            Layout.alignment: Qt.AlignHCenter
            text: root.model.rewarded ? "動画広告（見本）" : "全画面広告（見本）"
            size: Theme.fontTitle
            bold: true
        }
        ProgressMeter {
            Layout.fillWidth: true
            visible: root.model.rewarded
            value: root.model.progress
        }
        BodyText {
            Layout.fillWidth: true
            text: root.model.rewarded ? "あと" + root.model.secondsLeft + "秒で報酬を受け取れます\n途中で閉じると受け取れません" : "まもなく閉じます"
            horizontalAlignment: Text.AlignHCenter
            quiet: true
        }
    }
    IconButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.margin
        model: root.model.closeButton
        glyph: "close"
    }
}
