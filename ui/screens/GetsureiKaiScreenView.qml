import QtQuick
import QtQuick.Layouts
import Miruteo

// The monthly tournament.
Item {
    id: root

    required property GetsureiKaiScreen model
    readonly property GetsureiKaiManager manager: root.model.manager

    component Holding: ColumnLayout {
        id: holding

        property string text
        property SceneLabel count
        property string picture

        Layout.fillWidth: false
        spacing: 0

        BodyText {
            Layout.alignment: Qt.AlignHCenter
            text: holding.text
            size: Theme.fontSmall
            quiet: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false

            SpriteImage {
                Layout.preferredHeight: 26
                visible: holding.picture !== ""
                source: holding.picture
            }
            BodyText {
                model: holding.count
                size: 24
                tone: Theme.gold
                bold: true
            }
        }
    }

    EventFrame {
        screen: root.manager
        title: "月例会"
        glyph: "trophy"
        tagline: "ひと月の平均順位と総合得点を競う大会"
        rules: [["対局", "東風戦"], ["持ち点", "27000点"], ["喰いタン・裏ドラ", "あり"], ["アガリ止め", "あり"],
            ["赤ドラ・トビ・ウマ", "なし"]]

        Section {
            Layout.fillWidth: true

            RowLayout {
                spacing: 0

                Item { Layout.fillWidth: true }
                Holding {
                    text: "本日の無料回数"
                    count: root.manager.getsureiKai_DailyPlayCountText
                }
                Item { Layout.fillWidth: true }
                Holding {
                    text: "チケット"
                    count: root.manager.getsureiKai_ticketCountText
                    picture: "qrc:/assets/art/ticket.svg"
                }
                Item { Layout.fillWidth: true }
                Holding {
                    text: "チケットの欠片"
                    count: root.manager.ticketProgress
                    picture: "qrc:/assets/art/ticket-piece.svg"
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
    GetsureiKaiRanking { ranking: root.manager.rankingManager }
    EventDialogs {
        screen: root.manager
        title: "月例会"
        help: [
            ["trophy", "ひと月の成績を競います", "東風戦の平均順位と総合得点で順位が決まります。"],
            ["ticket", "毎日、無料で参加できます", "無料の回数を使い切ったら、チケットで参加できます。"],
            ["gift", "チケットを集めましょう", "通常対局や動画でもらえる欠片がチケットになります。"],
            ["warning", "対局は最後まで", "途中でやめた対局は、四位として記録されます。"]
        ]
    }
}
