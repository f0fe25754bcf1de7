import QtQuick
import QtQuick.Layouts
import Miruteo

// One entry of the developer's log, with the arrows that page through it.
Panel {
    id: root

    required property MahjongDebugManager panel

    color: Theme.well

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 4

        ScrollArea {
            id: page

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 4

            BodyText {
                Layout.fillWidth: true
                // The typeface lacks this one character of the waits' names.
                text: root.panel.debugText.text.replace(/碰/g, "ポン") || "（なし）"
                quiet: root.panel.debugText.text === ""
                size: Theme.fontSmall + 1
                onTextChanged: page.contentY = 0
            }
        }
        Divider {}
        RowLayout {
            Layout.fillHeight: false

            BodyText {
                Layout.fillWidth: true
                Layout.leftMargin: 4
                text: "ログ"
                quiet: true
            }
            Pager {
                Layout.fillWidth: false
                previousButton: root.panel.previousLogButton
                nextButton: root.panel.nextLogButton
                text: root.panel.logIndexPrint.text
            }
        }
    }
}
