import QtQuick
import Miruteo

// Names the hand that begins, and the wind that the user sits at.
Item {
    id: root

    required property MahjongManager table

    anchors.fill: parent

    WordBand {
        id: band

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -20
        width: root.width
        height: 140
        progress: root.table.startAnimationEffect.progress

        WordArt {
            x: (band.width - width) / 2 - 50 * (1 - band.entered)
            y: 10
            width: band.width - 2 * Theme.padding
            height: 76
            text: root.table.startAnimationEffectText.text
        }
        Row {
            x: (band.width - width) / 2 + 50 * (1 - band.entered)
            y: 88
            spacing: Theme.gap

            BodyText {
                height: wind.height
                text: "あなたは"
                size: Theme.fontLarge
                bold: true
            }
            SpriteImage {
                id: wind

                height: 40
                model: root.table.startAnimationEffectImage
            }
        }
    }
}
