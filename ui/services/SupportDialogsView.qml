import QtQuick
import Miruteo

Item {
    id: root

    required property SupportDialogs model

    anchors.fill: parent

    ContactCard { form: root.model.contact }
    AccountDeletionManagerView { model: root.model.accountDeletion }
}
