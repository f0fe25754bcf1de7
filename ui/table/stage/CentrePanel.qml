pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The display in the middle of the table: the round, the tiles left, and each seat's wind, points and riichi stick.
Item {
    id: root

    required property MahjongManager table

    objectName: "centrePanel"
    x: -width / 2
    y: -height / 2
    width: 170
    height: 170
    // Text comes out sharper when it is drawn flat and then laid on the table.
    layer.enabled: true
    layer.smooth: true
    layer.textureSize: Qt.size(Theme.pixels(220), Theme.pixels(220)) // qmllint disable type

    Rectangle {
        objectName: "roundDisplay"
        anchors.centerIn: parent
        width: 78
        height: 78
        radius: 8
        color: Theme.well
        border.color: Theme.goldLine
        antialiasing: true

        BodyText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            model: root.table.kyokuText
            size: 23
            tone: Theme.gold
            bold: true
        }
        BodyText {
            objectName: "tilesLeft"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            text: root.table.turn.text === "" ? "" : "残 " + root.table.turn.text
            size: 21
            tone: Theme.plus
            bold: true
        }
    }
    Repeater {
        model: root.table.playerList

        Item {
            id: side

            required property PlayerBase item

            anchors.fill: parent
            rotation: -90 * side.item.index

            Row {
                objectName: "seatPoints" + side.item.index
                anchors.horizontalCenter: parent.horizontalCenter
                y: 129
                height: 23
                spacing: 3
                rotation: side.item.index === 2 ? 180 : 0

                Rectangle {
                    objectName: "seatWind" + side.item.index
                    width: 22
                    height: 23
                    radius: 5
                    color: side.item.dealer ? Theme.danger : Theme.brightLine
                    antialiasing: true

                    BodyText {
                        anchors.centerIn: parent
                        text: side.item.fanName
                        size: 19
                        bold: true
                    }
                }
                BodyText {
                    height: parent.height
                    text: side.item.point
                    size: side.item.point < 100000 && side.item.point > -10000 ? 19 : 16
                    tone: side.item.point < 0 ? Theme.minus : side.item.turnEffect.active ? Theme.gold : Theme.text
                    bold: true
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 165
                width: 132
                height: 5
                radius: 2.5
                color: side.item.turnEffect.active ? Theme.gold : Theme.well
                antialiasing: true
            }
            Rectangle {
                objectName: "riichiStick" + side.item.index
                anchors.horizontalCenter: parent.horizontalCenter
                y: 154.5
                width: 84
                height: 8
                radius: 3
                visible: side.item.tenbo1000.active
                color: Theme.tileFace
                antialiasing: true

                Rectangle { x: 39; y: 1; width: 6; height: 6; radius: 3; color: Theme.danger }
            }
        }
    }
}
