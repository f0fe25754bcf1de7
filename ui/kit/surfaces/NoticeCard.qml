import QtQuick
import Miruteo

// A dialog that only wants to be read and closed.
MessageCard {
    id: root

    required property SceneDialog dialog

    model: root.dialog
    acceptButton: root.dialog.closeButton
}
