import QtQuick
import QtQuick.Layouts
import Miruteo

// The help, the errors and the spinner of an event's screen.
Item {
    id: root

    required property EventScreen screen
    property string title
    // For each point of the help: an icon, a heading and a text.
    property var help: []

    anchors.fill: parent

    NoticeCard {
        dialog: root.screen.helpDialog
        title: root.title + "の遊び方"
        cardWidth: 660

        Repeater {
            model: root.help

            ListRow {
                required property var modelData

                Layout.fillWidth: true
                glyph: modelData[0]
                text: modelData[1]
                detail: modelData[2]
            }
        }
    }
    NoticeCard {
        dialog: root.screen.startLoadErrorDialog
        title: "通信エラー"
        message: root.title + "の情報を取得できませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。"
    }
    NoticeCard {
        dialog: root.screen.playErrorDialog
        title: "参加できませんでした"
        label: root.screen.playErrorText
    }
    BusyOverlay { model: root.screen.loadingObje }
}
