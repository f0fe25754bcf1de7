import QtQuick
import Miruteo

Item {
    id: root

    required property AccountDeletionManager model

    anchors.fill: parent

    MessageCard {
        model: root.model.startDialog
        title: "アカウントの削除"
        message: "戦績、レベル、チケット、設定など、\nすべてのデータが削除されます。\nアカウントを削除しますか？"
        acceptButton: root.model.startYesButton
        acceptText: "はい"
        cancelButton: root.model.startNoButton
        cancelText: "いいえ"
        dangerous: true
    }
    MessageCard {
        model: root.model.confirmDialog
        title: "最終確認"
        message: "削除したデータは元に戻せません。\n本当に削除してよろしいですか？"
        acceptButton: root.model.deleteButton.button
        acceptText: "削除する"
        cancelButton: root.model.confirmCancelButton
        dangerous: true
    }
    MessageCard {
        model: root.model.completeDialog
        title: "削除が完了しました"
        message: "アカウントを削除しました。\nご利用ありがとうございました。"
        acceptButton: root.model.quitButton
        acceptText: "ゲームを終了"
    }
    MessageCard {
        model: root.model.errorDialog
        title: "削除できませんでした"
        message: "アカウントの削除を完了できませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。"
        acceptButton: root.model.errorCloseButton
        acceptText: "閉じる"
    }
    BusyOverlay { model: root.model.loadingObject }
}
