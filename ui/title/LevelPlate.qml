import QtQuick
import Miruteo

// The player's level, and how far it is to the next.
Panel {
    id: root

    required property TitleManager title

    implicitWidth: 214
    implicitHeight: Theme.touch
    radius: root.height / 2
    color: Theme.glass

    Glyph {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: "crown"
        color: Theme.gold
    }
    BodyText {
        id: words

        x: 44
        y: 6
        width: root.width - words.x - Theme.padding
        model: root.title.levelInfoText
        size: Theme.fontSmall + 1
        bold: true
        fit: true
    }
    ProgressMeter {
        x: words.x
        y: 28
        width: words.width
        height: 7
        model: root.title.levelGauge
    }
}
