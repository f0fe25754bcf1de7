import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property SecondRateDialog model

    anchors.fill: parent

    MessageCard {
        model: root.model.dialog1
        title: "ご感想をお聞かせください"
        message: App.name + "を\n楽しんでいただけていますか？"
        acceptButton: root.model.yesButton
        acceptText: "はい"
        cancelButton: root.model.noButton
        cancelText: "いいえ"
    }
    MessageCard {
        model: root.model.dialog2
        title: "ご意見・ご要望"
        message: "気になった点をお聞かせください。\n今後の改善に役立てます。"
        acceptButton: root.model.sendButton
        acceptText: "送信する"
        cancelButton: root.model.cancelButton

        InputArea {
            Layout.fillWidth: true
            model: root.model.inputField
            placeholderText: "ここに入力してください"
        }
    }
    MessageCard {
        model: root.model.dialog3
        title: "ありがとうございました"
        message: "いただいたご意見は、\n今後の開発の参考にさせていただきます。"
        acceptButton: root.model.closeButton
        acceptText: "閉じる"
    }
    RateDialogView { dialog: root.model.rateDialog }
}
