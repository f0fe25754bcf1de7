pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The game's name in brush lettering under a fan of tiles, which opens when the title appears.
Item {
    id: root

    property real spread

    implicitWidth: 400
    implicitHeight: 330

    NumberAnimation on spread { from: 0.15; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

    SpriteImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -4
        height: 340
        source: "qrc:/assets/art/halo.svg"
    }
    Repeater {
        model: ["1m", "1p", "1z", "7z", "6z", "0p", "1s"]

        Item {
            id: blade

            required property int index
            required property string modelData
            readonly property int fromMiddle: blade.index - 3

            // The pivot lies far below the tiles, so that they stand on a shallow arc.
            x: root.width / 2
            y: 350
            z: -Math.abs(blade.fromMiddle) + 3
            rotation: blade.fromMiddle * 9.6 * root.spread

            Rectangle {
                x: tile.x + 1
                y: tile.y + 6
                width: tile.width + 2
                height: tile.height
                radius: 8
                color: Theme.scrim
                opacity: 0.4
                antialiasing: true
            }
            TileFace {
                id: tile

                x: -tile.width / 2
                y: blade.fromMiddle === 0 ? -338 : -322
                tile: blade.modelData
                tileWidth: blade.fromMiddle === 0 ? 58 : 50
            }
        }
    }
    WordArt {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 108
        height: 58
        text: "ミルテオ"
        tone: "silver"
    }
    WordArt {
        id: name

        x: (root.width - name.width - seal.width) / 2 - 4
        y: 150
        height: 128
        text: "麻雀"
    }
    // A vermilion seal, as on a piece of calligraphy.
    Rectangle {
        id: seal

        x: name.x + name.width
        y: 172
        width: 36
        height: 92
        radius: 6
        rotation: 3
        color: Theme.danger
        antialiasing: true

        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 4
            color: "transparent"
            border.color: Theme.text
            antialiasing: true
        }
        Column {
            anchors.centerIn: parent

            Repeater {
                model: ["入", "門", "編"]

                BodyText {
                    required property string modelData

                    height: 26
                    text: modelData
                    size: 21
                    bold: true
                }
            }
        }
    }
}
