pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The final standings: the user's place, and the table from the last place up.
DialogCard {
    id: root

    required property HandEndFlow flow
    readonly property SeisanDialog dialog: root.flow.seisanDialog
    readonly property int interval: 180

    title: "最終結果"
    cardWidth: App.portrait ? 426 : 720

    component Way: PushButton {
        Layout.fillWidth: App.portrait
        Layout.preferredWidth: 190
        kind: PushButton.Main
    }

    GridLayout {
        columns: App.portrait ? 1 : 2
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin

        Panel {
            id: place

            Layout.fillWidth: App.portrait
            Layout.fillHeight: true
            implicitWidth: 220
            implicitHeight: 180
            color: Theme.well
            clip: true

            Reveal { id: stamp; delay: 4 * root.interval }
            Sunburst {
                anchors.centerIn: parent
                visible: root.dialog.userRank === 1
                radius: 180
                rotation: 40 * stamp.value
                opacity: stamp.value
            }
            Column {
                anchors.centerIn: parent
                opacity: stamp.value

                Glyph {
                    width: place.width
                    visible: root.dialog.userRank === 1
                    name: "crown"
                    size: 36
                    color: Theme.gold
                }
                WordArt {
                    width: place.width
                    height: 96
                    text: "一二三四".charAt(root.dialog.userRank - 1) + "位"
                    tone: root.dialog.userRank === 1 ? "gold" : "silver"
                    scale: 2.4 - 1.4 * stamp.value
                }
                BodyText {
                    width: place.width
                    text: root.dialog.userRank === 1 ? "おめでとうございます！" : "おつかれさまでした"
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        ColumnLayout {
            spacing: 6

            Repeater {
                model: root.dialog.nodes

                Panel {
                    id: row

                    required property SeisanPlayerNode item

                    Layout.fillWidth: true
                    implicitHeight: 58
                    color: Theme.raised
                    border.color: row.item.isUser ? Theme.gold : Theme.line
                    opacity: reveal.value
                    transform: Translate { y: 12 * (1 - reveal.value) }

                    Reveal { id: reveal; delay: (4 - row.item.rank) * root.interval }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: Theme.margin
                        spacing: Theme.gap

                        Badge {
                            text: row.item.rank + "位"
                            size: Theme.fontBody
                            color: row.item.seisanPoint.color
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
                        // The final points hold the uma, which is said under them.
                        Column {
                            BodyText {
                                anchors.right: parent.right
                                text: row.item.point.text + "点"
                                size: Theme.fontLarge
                            }
                            BodyText {
                                anchors.right: parent.right
                                model: row.item.uma
                                size: Theme.fontSmall
                                quiet: true
                            }
                        }
                        BodyText {
                            Layout.preferredWidth: 72
                            model: row.item.seisanPoint
                            size: Theme.fontTitle + 6
                            bold: true
                            fit: true
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }
        }
    }
    GridLayout {
        Layout.topMargin: 4
        columns: App.portrait ? 1 : 2
        rowSpacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            IconButton {
                model: root.flow.backButton
                glyph: "left"
            }
            Repeater {
                model: [root.flow.peekButton, root.dialog.recordButton, root.dialog.titleButton]

                PushButton {
                    required property SceneButton modelData

                    Layout.fillWidth: App.portrait
                    model: modelData
                    size: Theme.fontBody
                }
            }
            Item {
                Layout.fillWidth: true
                visible: !App.portrait
            }
        }
        Way { model: root.dialog.retryButtonRoot }
        Way { model: root.dialog.getsureiKaiReturnRoot }
        Way { model: root.dialog.dailyReturnRoot }
        Way { model: root.flow.nextButton }
    }
}
