import QtQuick
import QtQuick.Layouts
import Miruteo

// Each seat's place and name, printed on the felt in front of its hand.
Repeater {
    required property MahjongManager table

    model: table ? table.playerList : null

    Item {
        id: side

        required property PlayerBase item

        rotation: -90 * side.item.index

        RowLayout {
            objectName: "seatName" + side.item.index
            x: -231
            y: 205
            width: 120
            height: 26
            rotation: side.item.index === 2 ? 180 : 0
            spacing: 4
            layer.enabled: true
            layer.smooth: true
            layer.textureSize: Qt.size(Theme.pixels(1.3 * width), Theme.pixels(1.3 * height)) // qmllint disable type

            SeatPlace {
                id: seatPlace

                visible: seat > 0
                seat: side.item.index
                size: 19
                tone: side.item.turnEffect.active ? Theme.gold : Theme.text
                bold: true
            }
            BodyText {
                Layout.fillWidth: true
                text: side.item.playerName
                size: seatPlace.visible ? 16 : 19
                tone: side.item.turnEffect.active ? Theme.gold : Theme.quietText
                bold: true
                fit: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
