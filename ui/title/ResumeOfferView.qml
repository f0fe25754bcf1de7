import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property ResumeOffer model

    anchors.fill: parent

    DialogCard {
        model: root.model.restartHalfwayDialog
        title: "中断した対局があります"
        closeButton: root.model.restartHalfwayDialog.closeButton
        buttons: [
            PushButton { model: root.model.declineButton },
            PushButton { model: root.model.resumeButton; kind: PushButton.Main; glyph: "play" }
        ]

        Section {
            Layout.fillWidth: true
            color: Theme.raised

            BodyText {
                Layout.fillWidth: true
                model: root.model.restartHalfwayInfo
                size: Theme.fontLarge
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    NoticeCard {
        dialog: root.model.restartHalfwayLoadingGetsureikaiDialog
        title: "中断した月例会があります"
        message: "月例会の情報を確認しています。\n少し待ってから、もう一度お試しください。"
    }
    NoticeCard {
        dialog: root.model.restartHalfwayNullGetsureikaiDialog
        title: "中断した月例会があります"
        message: "月例会の情報を取得できないため、\n今は再開できません。\n通信環境をご確認のうえ、\nアプリを起動し直してください。"
        acceptText: "あとで再開する"
        cancelButton: root.model.declineButton
    }
    NoticeCard {
        dialog: root.model.restartHalfwayEventIdOverGetsureikaiDialog
        title: "月例会は終了しました"
        message: "中断した対局の月例会が終了したため、\n対局データを削除しました。"
    }
    MessageCard {
        model: root.model.nonRestartDialog
        title: "対局データの削除"
        label: root.model.nonRestartTextInfo
        acceptButton: root.model.discardButton
        cancelButton: root.model.nonRestartDialog.closeButton
        dangerous: true
    }
}
