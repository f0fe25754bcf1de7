pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// How the hand moved the points, with the form for a defect report.
Item {
    id: root

    required property HandEndFlow flow
    // On when the game goes into extra rounds.
    required property SceneObject extension
    readonly property PointChengeDialog dialog: root.flow.pointChengeDialog

    anchors.fill: parent

    DialogCard {
        title: "点数移動"
        cardWidth: 560
        spacing: 6
        actions: PushButton {
            model: root.dialog.defectReportButtonRoot
            kind: PushButton.Quiet
            glyph: "flag"
            size: Theme.fontSmall
        }

        Repeater {
            model: root.dialog.pointChengeNode

            Panel {
                id: row

                required property int index
                required property PointChengeNode item

                Layout.fillWidth: true
                implicitHeight: App.portrait ? 62 : root.extension.active ? 46 : 52
                color: Theme.raised
                border.color: row.index === 0 ? Theme.gold : Theme.line

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: Theme.margin
                    spacing: Theme.gap

                    Badge {
                        model: row.item.rankText
                        size: Theme.fontBody
                        color: row.item.rankText.text.startsWith("1") ? Theme.gold : Theme.control
                    }
                    BodyText {
                        text: row.item.fanName
                        quiet: true
                        bold: true
                    }
                    BodyText {
                        Layout.fillWidth: true
                        model: row.item.userName
                        size: Theme.fontLarge
                        bold: true
                        fit: true
                    }
                    BodyText {
                        model: row.item.pointChengeText
                        size: Theme.fontLarge
                        bold: true
                    }
                    BodyText {
                        Layout.preferredWidth: App.portrait ? 98 : 130
                        model: row.item.point
                        size: Theme.fontTitle + 4
                        bold: true
                        fit: true
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
        RowLayout {
            Layout.topMargin: 4
            visible: root.extension.active
            spacing: Theme.gap

            Badge {
                text: "延長戦"
                size: Theme.fontBody
            }
            BodyText {
                Layout.fillWidth: true
                text: "誰も目標点に届かないため、対局を続けます。"
            }
        }
        RowLayout {
            Layout.topMargin: 6
            spacing: Theme.gap

            IconButton {
                model: root.flow.backButton
                glyph: "left"
            }
            PushButton {
                model: root.flow.peekButton
                size: Theme.fontBody
            }
            Item { Layout.fillWidth: true }
            PushButton {
                Layout.preferredWidth: 190
                model: root.flow.nextButton
                kind: PushButton.Main
            }
        }
    }
    MessageCard {
        model: root.dialog.defectReport
        title: "不具合報告"
        cardWidth: 480
        message: "お気づきの点をご記入ください。\nこの局の牌譜と表示設定を添えて送信します。"
        acceptButton: root.dialog.defectReport.sendButton
        cancelButton: root.dialog.defectReport.cancelButton

        InputArea {
            Layout.fillWidth: true
            model: root.dialog.defectReport.defectReportInputField
            placeholderText: "例：ロンできるはずの牌でロンできなかった"
        }
    }
}
