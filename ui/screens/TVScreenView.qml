import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property TVScreen model

    ScreenFrame {
        title: "牌譜TV"
        backButton: root.model.tv.backButton

        GridLayout {
            anchors.fill: parent
            columns: App.portrait ? 1 : 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.margin

            TabStrip {
                Layout.fillWidth: App.portrait
                implicitWidth: 240
                model: root.model.tv.tabButtons
            }
            BodyText {
                Layout.fillWidth: true
                // In portrait, two lines of about equal length.
                Layout.maximumWidth: App.portrait ? 20.5 * size : Infinity
                Layout.alignment: Qt.AlignCenter
                model: root.model.tv.tabDesInfo
                size: Theme.fontSmall + 1
                horizontalAlignment: App.portrait ? Text.AlignHCenter : Text.AlignLeft
            }
            PaifuTvManagerView {
                Layout.columnSpan: App.portrait ? 1 : 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.model.tv
            }
        }
    }
    PaifuTvDialogs { tv: root.model.tv }
}
