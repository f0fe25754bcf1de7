import QtQuick
import QtQuick.Layouts
import Miruteo

DialogCard {
    id: root

    required property ContactManager form

    model: root.form
    title: root.form.titleText.text
    closeButton: root.form.closeButton
    cardWidth: 460
    buttons: PushButton {
        model: root.form.sendButton
        kind: PushButton.Main
        glyph: "mail"
        text: "メールを作成"
    }

    BodyText {
        Layout.fillWidth: true
        model: root.form.descriptionText
        visible: !root.form.noAddressNotice.active
    }
    BodyText {
        Layout.fillWidth: true
        visible: root.form.noAddressNotice.active
        text: "お問い合わせ先が設定されていないため、現在はメールを作成できません。"
    }
    RowLayout {
        BodyText {
            Layout.fillWidth: true
            text: "Gmailアドレス"
            size: Theme.fontSmall
            quiet: true
        }
        BodyText {
            model: root.form.errorText
            size: Theme.fontSmall
            tone: Theme.minus
        }
    }
    InputField {
        Layout.fillWidth: true
        model: root.form.gmailInputField
        placeholderText: root.form.exampleMailAddressText.text
    }
    BodyText {
        text: "お問い合わせの種類"
        size: Theme.fontSmall
        quiet: true
    }
    DropdownBox {
        Layout.fillWidth: true
        model: root.form.dropdown
    }
}
