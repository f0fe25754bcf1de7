import QtQuick
import QtQuick.Layouts
import Miruteo

// A win: the hand, its yaku or its fu, and its value.
DialogCard {
    id: root

    required property ResultDialog dialog
    required property HandEndFlow flow
    readonly property bool handTab: root.dialog.resultMentsuDialog.active

    model: root.dialog
    cardWidth: App.portrait ? 426 : 740
    padding: App.portrait ? Theme.margin : Theme.padding
    fillHeight: !App.portrait

    WinHeader {
        Layout.fillWidth: true
        dialog: root.dialog
        pageText: root.flow.pageText
    }
    TileColumns {
        objectName: "winningHand"
        Layout.fillWidth: true
        visible: root.handTab || App.portrait
        columns: root.dialog.resultMentsuDialog.mentsuContent
        // A stack of two tiles leaves the landscape card no room for tiles of the full size.
        tileWidth: App.portrait || riseTiles === 0 ? 46 : 38
        marks: true
    }
    DoraIndicators {
        visible: App.portrait
        model: root.dialog.resultMentsuDialog
    }
    GridLayout {
        Layout.fillHeight: true
        columns: App.portrait ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        ScrollArea {
            id: lines

            Layout.fillWidth: true
            Layout.fillHeight: true
            // The same for both tabs, so that the buttons stay under the finger.
            Layout.preferredHeight: App.portrait ? Math.min(320, Math.max(120, yaku.count * yaku.rowHeight, fu.count * fu.rowHeight)) : 0

            YakuRows {
                id: yaku

                visible: root.handTab
                dialog: root.dialog
                room: lines.columnWidth
                headroom: App.portrait ? 310 : lines.height
            }
            FuRows {
                id: fu

                Layout.fillWidth: true
                model: root.dialog.resultFuInfoDialog
            }
        }
        WinValue {
            Layout.fillWidth: App.portrait
            Layout.fillHeight: !App.portrait
            Layout.preferredWidth: 264
            dialog: root.dialog
            // The points have counted up a second after the card opens, however many yaku it reads out.
            delay: 1000 - Theme.slow
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        DoraIndicators {
            Layout.fillWidth: true
            visible: !App.portrait
            model: root.dialog.resultMentsuDialog
        }
        IconButton {
            model: root.flow.backButton
            glyph: "left"
        }
        PushButton {
            model: root.flow.peekButton
            size: Theme.fontBody
        }
        PushButton {
            model: root.dialog.chengeInfoText
            size: Theme.fontBody
        }
        PushButton {
            Layout.fillWidth: App.portrait
            Layout.preferredWidth: 150
            model: root.flow.nextButton
            kind: PushButton.Main
        }
    }
}
