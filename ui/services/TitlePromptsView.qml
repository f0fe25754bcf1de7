import QtQuick
import Miruteo

// Should several be due at once, they show one at a time, the most pressing first.
Item {
    id: root

    required property TitlePrompts model
    readonly property SceneObject shown: root.firstOpen([root.model.exitDialog, root.model.update.dialogObject,
        root.model.incentive.incentiveDialog, root.model.review.dialog, root.model.invitation.dialog])

    function firstOpen(prompts) {
        return prompts.find(prompt => prompt.active) ?? null;
    }

    anchors.fill: parent

    InvitationCard {
        invitation: root.model.invitation
        visible: root.shown === model
    }
    RateDialogView {
        dialog: root.model.review.dialog
        visible: root.shown === model
    }
    MessageCard {
        model: root.model.incentive.incentiveDialog
        visible: root.shown === model
        title: root.model.incentive.titleText.text
        label: root.model.incentive.messageText
        acceptButton: root.model.incentive.yesButtonText
        cancelButton: root.model.incentive.noButtonText
    }
    MessageCard {
        model: root.model.update.dialogObject
        visible: root.shown === model
        title: root.model.update.titleText.text
        label: root.model.update.titleSubText
        acceptButton: root.model.update.yesButtonText
        cancelButton: root.model.update.closeButton
    }
    ExitDialogView { dialog: root.model.exitDialog }
}
