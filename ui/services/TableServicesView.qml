import QtQuick
import QtQuick.Layouts
import Miruteo

Item {
    id: root

    required property TableServices model
    // Another card lies over the standings, and the review question waits for it.
    property bool occupied: false
    readonly property AdLoadingEffect loading: root.model.adInterstitialLoadManager.adloadingObject

    anchors.fill: parent

    InvitationCard { invitation: root.model.invitation }
    SecondRateDialogView {
        model: root.model.secondRateDialog
        visible: root.model.secondRateDialog.active && !root.occupied
    }
    Scrim {
        visible: root.loading.active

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
