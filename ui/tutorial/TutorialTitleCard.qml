import QtQuick
import Miruteo

// The band that opens a tutorial with its number and its title.
Rectangle {
    id: root

    required property TutorialFlow step
    readonly property list<string> lines: root.step ? root.step.text.text.split("\n") : ["", ""]

    anchors.centerIn: parent
    width: parent.width
    height: 132
    visible: root.step !== null
    color: Theme.panel
    onVisibleChanged: entrance.restart()

    Rectangle { width: parent.width; height: 2; color: Theme.goldLine }
    Rectangle { y: parent.height - height; width: parent.width; height: 2; color: Theme.goldLine }
    Column {
        id: words

        anchors.centerIn: parent
        spacing: Theme.gap

        ParallelAnimation {
            id: entrance

            NumberAnimation { target: words; property: "opacity"; from: 0; to: 1; duration: Theme.slow / 2 }
            NumberAnimation { target: words; property: "scale"; from: 0.9; to: 1; duration: Theme.slow / 2; easing.type: Easing.OutCubic }
        }
        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.lines[0]
            size: Theme.fontLarge
        }
        BodyText {
            width: root.width - 2 * Theme.margin
            text: root.lines[1]
            size: 30
            bold: true
            fit: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
