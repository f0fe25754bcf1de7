pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// What the tournament's screen and the daily event's have in common. Children go above the buttons.
ScreenFrame {
    id: root

    default property alias entry: entryColumn.data
    required property EventScreen screen
    property string glyph
    property string tagline
    // Pairs of a rule and its value.
    property var rules: []
    readonly property bool wide: !App.portrait

    backButton: root.screen.backButton
    actions: PushButton {
        model: root.screen.helpButton
        kind: PushButton.Quiet
        glyph: "help"
        size: Theme.fontBody
    }

    content: GridLayout {
        anchors.fill: parent
        columns: root.wide ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.margin

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            border.color: Theme.goldLine
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.control }
                GradientStop { position: 0.7; color: Theme.panel }
            }

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                Glyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: root.glyph
                    size: 52
                    color: Theme.gold
                }
                WordArt {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92
                    text: root.title
                }
                BodyText {
                    Layout.fillWidth: true
                    text: root.tagline
                    horizontalAlignment: Text.AlignHCenter
                }
                Divider {}
                BodyText {
                    Layout.fillWidth: true
                    model: root.screen.durationText
                    size: Theme.fontSmall + 1
                    quiet: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Badge {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.minimumWidth: 150
                    model: root.screen.durationRemainingText
                    size: Theme.fontLarge
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: root.wide
            Layout.preferredWidth: 1
            spacing: Theme.margin

            Section {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "ルール"
                spacing: 2

                Repeater {
                    model: root.rules

                    KeyValueRow {
                        required property var modelData
                        required property int index

                        text: modelData[0]
                        value: modelData[1]
                        valueColor: Theme.text
                        ruled: index < root.rules.length - 1
                    }
                }
            }
            ColumnLayout {
                id: entryColumn

                Layout.fillHeight: false
                visible: entryColumn.children.length > 0
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.margin

                PushButton {
                    Layout.preferredHeight: 60
                    model: root.screen.rankingButton
                    glyph: "crown"
                }
                PushButton {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 60
                    model: root.screen.playButton
                    kind: PushButton.Main
                    size: Theme.fontTitle

                    Spinner {
                        anchors.verticalCenter: parent.verticalCenter
                        x: Theme.margin
                        visible: root.screen.entering
                        size: 24
                    }
                }
            }
        }
    }
}
