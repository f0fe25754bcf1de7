import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property TableServices model
    readonly property AdLoadingEffect loading: root.model.adInterstitialLoadManager.adloadingObject

    anchors.fill: parent

    InvitationCard { invitation: root.model.invitation }
    SecondRateDialogView {
        model: root.model.secondRateDialog
        visible: root.model.secondRateDialog.active
    }
    Rectangle {
        anchors.fill: parent
        visible: root.loading.active
        color: Theme.scrim

        InputBlocker {}
        Section {
            anchors.centerIn: parent
            padding: Theme.padding

            Glyph {
                Layout.alignment: Qt.AlignHCenter
                name: "spinner"
                size: 36
                color: Theme.gold
                rotation: -root.loading.rotation
            }
            BodyText { text: "広告を読み込んでいます…" }
        }
    }
}
