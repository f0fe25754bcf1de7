import QtQuick
import Miruteo

// Each seat's name, printed on the felt in front of its hand.
Repeater {
    required property MahjongManager table

    model: table.playerList

    Item {
        id: side

        required property PlayerBase item

        rotation: -90 * side.item.index

        BodyText {
            x: -222
            y: 205
            width: 124
            height: 26
            rotation: side.item.index === 2 ? 180 : 0
            text: side.item.playerName
            size: 18
            tone: side.item.turnEffect.active ? Theme.gold : Theme.quietText
            bold: true
            fit: true
            horizontalAlignment: Text.AlignHCenter
            layer.enabled: true
            layer.smooth: true
            layer.textureSize: Qt.size(Theme.pixels(1.3 * width), Theme.pixels(1.3 * height)) // qmllint disable type
        }
    }
}
