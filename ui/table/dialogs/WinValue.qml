import QtQuick
import Miruteo

// What a win is worth: the name of its limit, stamped on, its fu and han, and its points counting up.
Panel {
    id: root

    required property ResultDialog dialog
    // Milliseconds to wait after the card opens.
    property int delay: 0
    readonly property bool limit: root.dialog.yakumanImage.active

    implicitHeight: root.limit ? 176 : 130
    color: Theme.well
    clip: true

    Reveal { id: stamp; due: root.dialog.active; delay: root.delay }
    Reveal { id: count; due: root.dialog.active; delay: root.delay; span: Theme.slow }

    Sunburst {
        x: root.width / 2 - radius
        y: words.y + name.height / 2 - radius
        visible: root.limit
        radius: 170
        opacity: stamp.value
        rotation: 40 * count.value
    }
    Column {
        id: words

        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin
        opacity: stamp.value

        SpriteImage {
            id: name

            width: words.width
            height: 84
            model: root.dialog.yakumanImage
            scale: 2.4 - 1.4 * stamp.value
        }
        BodyText {
            width: words.width
            visible: root.dialog.winPlayerHanText.text !== ""
            text: root.dialog.winPlayerFuText.text + "　" + root.dialog.winPlayerHanText.text
            size: root.limit ? Theme.fontLarge : Theme.fontTitle + 4
            tone: root.limit ? Theme.text : Theme.gold
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            readonly property string total: root.dialog.winPlayerPointText.text

            objectName: "winPoints"

            width: words.width
            height: root.limit ? 50 : 62
            text: count.value < 1 ? Math.round(parseInt(total) * count.value / 100) * 100 + "点" : total
            size: Theme.fontHuge + (root.limit ? 6 : 16)
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
