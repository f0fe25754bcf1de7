import QtQuick
import QtQuick.Layouts
import Miruteo

// Asks for the name that the rankings show, and says how it went.
Item {
    id: root

    required property NameChangeDialog flow

    anchors.fill: parent

    MessageCard {
        model: root.flow.nameChengeDialog
        title: "名前の変更"
        message: "ランキングに表示する名前を入力してください。"
        acceptButton: root.flow.okButton
        cancelButton: root.flow.nameChengeDialog.closeButton
        onVisibleChanged: field.focus = visible

        InputField {
            id: field

            objectName: "nameField"
            Layout.fillWidth: true
            model: root.flow.nameChengeInputField
            placeholderText: root.flow.nameChengeInputField.characterLimit + "文字まで"
            onAccepted: root.flow.okButton.Click()
        }
    }
    NoticeCard {
        dialog: root.flow.nameChengeSuccessDialog
        title: "名前の変更"
        message: "名前を変更しました。"
    }
    NoticeCard {
        dialog: root.flow.unfitNameDialog
        title: "名前の変更"
        message: "名前に改行などの制御文字は使えません。\nその文字を除いて入力し直してください。"
    }
    NoticeCard {
        dialog: root.flow.nameChengeFailureDialog
        title: "通信エラー"
        message: "名前を変更できませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。"
    }
    BusyOverlay { model: root.flow.loadingObje }
}
