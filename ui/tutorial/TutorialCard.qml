pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The words of a step, with tiles drawn in their gaps and its figure under them.
Panel {
    id: root

    required property TutorialFlow step
    readonly property var lines: root.step ? root.step.lines : []

    objectName: "tutorialCard"
    visible: root.lines.length > 0
    width: body.width + 2 * Theme.padding
    height: body.height + 2 * Theme.margin + footer.height
    radius: Theme.cardRadius
    border.color: Theme.goldLine
    border.width: 1.5

    Column {
        id: body

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: Math.max(root.step && root.step.figure.length > 0 ? 390 : 320, words.width)
        spacing: 6

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: name !== ""
            name: root.step ? root.step.glyph : ""
            size: 36
            color: Theme.gold
        }
        Column {
            id: words

            spacing: 2

            Repeater {
                model: root.lines

                TutorialLine {
                    required property var modelData

                    pieces: modelData
                }
            }
        }
        Repeater {
            model: root.step ? root.step.figure : []

            TileRow {
                required property string modelData

                x: (body.width - width) / 2
                tiles: modelData
                tileWidth: 26
                maximumWidth: body.width
            }
        }
    }
    Item {
        id: footer

        x: body.x
        y: root.height - height - Theme.gap
        width: body.width
        height: 22

        BodyText {
            height: parent.height
            text: root.step ? root.step.progressText.text : ""
            size: Theme.fontSmall
            quiet: true
        }
        Badge {
            anchors.right: parent.right
            height: parent.height
            visible: root.step !== null && root.step.nextButton.active
            text: "タップで次へ"
            color: Theme.action
        }
    }
}
