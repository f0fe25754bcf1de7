import QtQuick
import Miruteo

// The four seats around the table, with the calls that each one's discard allows.
Item {
    implicitWidth: 286
    implicitHeight: 136

    Rectangle {
        anchors.centerIn: parent
        width: 150
        height: 90
        radius: Theme.radius
        color: Theme.felt
        border.color: Theme.goldLine
    }
    Repeater {
        model: [
            { name: "対面(トイメン)", calls: "ポン・カン", x: 0.5, y: 0 },
            { name: "上家(カミチャ)", calls: "チー・ポン・カン", x: 0, y: 0.5 },
            { name: "下家(シモチャ)", calls: "ポン・カン", x: 1, y: 0.5 }
        ]

        Panel {
            id: seat

            required property var modelData

            x: (286 - width) * seat.modelData.x
            y: (136 - height) * seat.modelData.y
            width: 112
            height: 42

            MarkupText {
                anchors.centerIn: parent
                markup: seat.modelData.name + "\n<b><color=" + Theme.gold + ">" + seat.modelData.calls + "</color></b>"
                size: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        text: "あなた"
        size: Theme.fontBody
    }
}
