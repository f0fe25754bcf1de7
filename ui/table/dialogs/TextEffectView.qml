import QtQuick
import Miruteo

// An announcement: a call beside the seat that makes it, the end of the hand across the whole table.
Item {
    id: root

    required property TextEffect model
    required property real handHeight
    readonly property real tableHeight: root.height - root.handHeight
    // From the middle of the table towards the seat.
    readonly property point side: root.model.decisive ? Qt.point(0, 0) : [Qt.point(0, 1), Qt.point(1, 0), Qt.point(0, -1), Qt.point(-1, 0)][root.model.seat]

    anchors.fill: parent

    InputBlocker {}
    Scrim {
        visible: band.visible && root.model.decisive
        opacity: 0.4 * band.opacity
    }
    WordBand {
        id: band

        x: (root.width - band.width) / 2 + root.side.x * Math.min(240, (root.width - band.width) / 2 + 20)
        y: (root.tableHeight - band.height) / 2 + root.side.y * Math.min(190, root.tableHeight * 0.31)
        width: root.model.decisive ? root.width : 270
        height: root.model.decisive ? 190 : 108
        visible: root.model.animationEffect.active
        progress: root.model.animationEffect.progress

        SpriteImage {
            id: wind

            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            height: root.model.decisive ? 34 : 26
            model: root.model.fanImage
        }
        SpriteImage {
            anchors.fill: parent
            anchors.margins: root.model.decisive ? 32 : 4
            anchors.bottomMargin: 4
            anchors.topMargin: wind.height - 6
            model: root.model.word
            scale: 1 + 1.2 * (1 - band.entered) + 0.05 * band.progress
        }
    }
}
