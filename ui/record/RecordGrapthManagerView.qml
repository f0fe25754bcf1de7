import QtQuick
import QtQuick.Layouts
import Miruteo

// The result graph with its tabs and averages.
Item {
    id: root

    required property RecordGrapthManager model

    anchors.fill: parent

    component Average: Panel {
        id: average

        property string name
        property string unit
        property color tone
        required property SceneLabel figure

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.touch

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: 2

            BodyText {
                Layout.fillWidth: true
                text: average.name
                size: Theme.fontSmall
                quiet: true
            }
            BodyText {
                model: average.figure
                size: Theme.fontTitle
                tone: average.tone
                bold: true
            }
            BodyText {
                Layout.topMargin: 5
                text: average.unit
                size: Theme.fontSmall
            }
        }
    }

    ScreenFrame {
        title: "戦績グラフ"
        backButton: root.model.backButton
        actions: [
            IconButton {
                model: root.model.helpButton
                kind: PushButton.Quiet
                glyph: "help"
            },
            IconButton {
                model: root.model.askDeleteButton
                kind: PushButton.Quiet
                glyph: "trash"
            }
        ]

        GridLayout {
            anchors.fill: parent
            columns: App.portrait ? 1 : 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            TabStrip {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.model.tabButton
            }
            RowLayout {
                Layout.preferredWidth: 1
                Layout.fillHeight: false
                spacing: Theme.gap

                Average {
                    name: "平均点"
                    figure: root.model.pointAve
                    unit: "点"
                    tone: Theme.plus
                }
                Average {
                    name: "平均順位"
                    figure: root.model.rankAve
                    unit: "位"
                    tone: Theme.gold
                }
            }
            ResultChart {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.columnSpan: App.portrait ? 1 : 2
                graph: root.model
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.columnSpan: App.portrait ? 1 : 2
                visible: root.model.debugRoot.active
                spacing: 4

                DropdownBox {
                    Layout.preferredWidth: 110
                    model: root.model.debugDropDown
                }
                InputField {
                    Layout.fillWidth: true
                    model: root.model.debugInputFieldPoint
                    placeholderText: "点数"
                }
                InputField {
                    Layout.preferredWidth: 60
                    model: root.model.debugInputFieldRank
                    placeholderText: "順位"
                }
                PushButton {
                    Layout.preferredWidth: 70
                    model: root.model.debugInsertButton
                }
                PushButton {
                    Layout.preferredWidth: 80
                    model: root.model.debugReloadButton
                }
            }
        }
    }
    MessageCard {
        model: root.model.helpDialog
        title: "グラフの見方"
        acceptButton: root.model.helpCloseButton
        cardWidth: 460

        BodyText {
            Layout.fillWidth: true
            text: "対局の種類ごとに、直近10戦の結果を表示します。\n右にあるほど新しい対局です。"
        }
        ListRow {
            Layout.fillWidth: true
            glyph: "chart"
            text: "棒グラフ"
            detail: "終局時の持ち点です。左の目盛りで読みます。"
        }
        ListRow {
            Layout.fillWidth: true
            glyph: "graph"
            text: "折れ線グラフ"
            detail: "最終順位です。右の目盛りで読みます。"
        }
    }
    MessageCard {
        model: root.model.deleteDialog
        title: "グラフの削除"
        message: "すべての種類のグラフの記録を削除します。\n削除した記録は元に戻せません。"
        acceptButton: root.model.deleteButton
        cancelButton: root.model.keepButton
        dangerous: true
    }
}
