import QtQuick
import QtQuick.Layouts
import Miruteo

// The developer's panel. It ends above the user's hand, which stays in play.
Item {
    id: root

    required property MahjongDebugManager model

    PushButton {
        objectName: "openDeveloperPanel"
        x: Theme.gap
        y: App.portrait ? 80 : 122
        width: 56
        model: root.model.foldButton
        visible: !root.model.debugRoot.active
        tone: Theme.callViolet
        size: 14
        horizontalPadding: 0
    }
    Panel {
        anchors.fill: parent
        anchors.margins: 4
        anchors.bottomMargin: -1
        model: root.model.debugRoot
        border.color: Theme.goldLine

        InputBlocker {}
        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            columns: App.portrait ? 1 : 2
            columnSpacing: 4
            rowSpacing: 6

            RowLayout {
                Layout.row: 0
                Layout.column: App.portrait ? 0 : 1
                Layout.fillHeight: false
                Layout.preferredWidth: 350
                spacing: Theme.gap

                BodyText {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    model: root.model.currentPlayerText
                    size: Theme.fontLarge
                    tone: Theme.gold
                    bold: true
                    wrapMode: Text.NoWrap
                }
                BodyText {
                    model: root.model.deviceOrientalText
                    size: Theme.fontSmall
                    quiet: true
                    wrapMode: Text.NoWrap
                }
                IconButton {
                    objectName: "closeDeveloperPanel"
                    model: root.model.foldButton
                    kind: PushButton.Quiet
                    glyph: "close"
                }
            }
            TabStrip {
                Layout.row: App.portrait ? 1 : 0
                Layout.column: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 420
                Layout.rightMargin: App.portrait ? 0 : 6
                model: root.model.tabs
            }
            StackLayout {
                Layout.row: App.portrait ? 2 : 1
                Layout.column: 0
                Layout.fillHeight: !App.portrait
                Layout.preferredWidth: 420
                Layout.preferredHeight: 286
                // The pages keep a gutter for their thumbs.
                Layout.rightMargin: App.portrait ? -10 : -4
                currentIndex: root.model.tabs.value

                StartHandPage {
                    panel: root.model
                    onPick: tile => picker.open(tile)
                }
                ControlPage {
                    panel: root.model
                    onPick: tile => picker.open(tile)
                }
                ScrollArea {
                    CommandGrid { buttons: root.model.readOuts }
                }
                ShapeGeneratorsView { model: root.model.generators }
            }
            DeveloperLog {
                Layout.row: App.portrait ? 3 : 1
                Layout.column: App.portrait ? 0 : 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 350
                panel: root.model
            }
        }
        TilePicker { id: picker }
    }
}
