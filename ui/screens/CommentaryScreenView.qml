import QtQuick
import Miruteo

Item {
    id: root

    required property CommentaryScreen model

    CommentaryDialogView {
        model: root.model.hub

        HelpManagerView { model: root.model.hub.helpManager }
    }
    InvitationCard { invitation: root.model.invitation }
}
