import QtQuick
import Miruteo

// The room above the screens in which the banners' placeholders lie, so that they cover nothing.
Rectangle {
    id: root

    required property PlaceholderAdNetwork model

    implicitHeight: root.model.hasBanners ? 16 : 0
    visible: root.model.hasBanners

    Rectangle {
        anchors.right: parent.right
        width: root.model.topBanner.active ? parent.width : 120
        height: parent.height
        visible: root.model.topBanner.active || root.model.topRightBanner.active
        color: Theme.panel

        BodyText {
            anchors.centerIn: parent
            text: "広告枠（見本）"
            size: Theme.fontSmall
            opacity: 0.7
            quiet: true
        }
    }
}
