import QtQuick
import Miruteo

// Should several be due at once, the most pressing lies on top.
Item {
    id: root

    required property TitlePrompts model

    anchors.fill: parent

    InvitationCard { invitation: root.model.invitation }
    RateDialogView { dialog: root.model.review.dialog }
    MessageCard {
        model: root.model.incentive.incentiveDialog
        title: root.model.incentive.titleText.text
        label: root.model.incentive.messageText
        acceptButton: root.model.incentive.yesButtonText
        cancelButton: root.model.incentive.noButtonText
    }
    MessageCard {
        model: root.model.update.dialogObject
        title: root.model.update.titleText.text
        label: root.model.update.titleSubText
        acceptButton: root.model.update.yesButtonText
        cancelButton: root.model.update.closeButton
    }
    ExitDialogView { dialog: root.model.exitDialog }
}
