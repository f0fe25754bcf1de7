pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// Each seat's place and name, printed on the felt in front of its hand.
Repeater {
    id: root

    required property MahjongManager table
    // How many units of the OnTable that holds it make one of the table's.
    required property real unit

    model: table ? table.playerList : null

    Item {
        id: side

        required property PlayerBase item
        readonly property rect place: side.item.seatTiles.namePlace

        // The turn of the seat's tiles, seen from above.
        rotation: -side.item.seatTiles.localEulerAngles.z

        RowLayout {
            objectName: "seatName" + side.item.index
            x: side.place.x * root.unit
            y: side.place.y * root.unit
            width: side.place.width * root.unit
            height: side.place.height * root.unit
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
