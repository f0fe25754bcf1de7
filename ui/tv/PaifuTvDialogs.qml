import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property PaifuTvManager tv

    anchors.fill: parent
    visible: root.tv.active

    MessageCard {
        model: root.tv.confirmationDialog
        title: "この牌譜を再生しますか？"
        acceptButton: root.tv.decisionButton
        cancelButton: root.tv.confirmationDialog.closeButton

        PaifuCaptionView {
            Layout.margins: Theme.gap
            model: root.tv.confirmation
            showsAge: !root.tv.commentaryMode
        }
    }
    MessageCard {
        model: root.tv.versionWaringDialog
        title: "アップデートのお知らせ"
        message: "新しいバージョンで記録された牌譜があります。\nアプリを更新すると再生できます。"
        acceptButton: root.tv.marketButton
        cancelButton: root.tv.versionWaringDialog.closeButton
        cancelText: "閉じる"
    }
    NoticeCard {
        dialog: root.tv.errorDialog
        title: "通信エラー"
        message: "牌譜を読み込めませんでした。\n通信環境をご確認のうえ、もう一度お試しください。"
    }
}
