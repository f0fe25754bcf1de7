import QtQuick
import Miruteo

Item {
    id: root

    required property CommentaryScreen model

    CommentaryDialogView {
        model: root.model.hub

        TutorialListManagerView { list: root.model.hub.tutorialListManager }
        HelpManagerView { model: root.model.hub.helpManager }
        PaifuTvManagerView {
            anchors.fill: parent
            model: root.model.hub.paifuTvManager
        }
    }
    TutorialConfirmation { list: root.model.hub.tutorialListManager }
    PaifuTvDialogs { tv: root.model.hub.paifuTvManager }
    InvitationCard { invitation: root.model.invitation }
}
