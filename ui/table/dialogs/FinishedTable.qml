pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The table after the hand, with nothing dimmed: how a draw went for each seat, and the button to the results.
Item {
    id: root

    required property MahjongManager table
    required property HandEndFlow flow

    Panel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: App.portrait ? 0 : -4
        width: 250
        height: 150
        model: root.table.ryukyokuDialog
        color: Theme.glass
        border.color: Theme.goldLine

        NumberAnimation on opacity {
            from: 0
            to: 1
            duration: Theme.normal
        }

        WordArt {
            anchors.centerIn: parent
            height: 46
            text: "流局"
            tone: "silver"
        }
        Repeater {
            model: root.table.ryukyokuPlayerResult

            SpriteImage {
                required property int index
                required property SceneImage item

                anchors.centerIn: parent
                anchors.horizontalCenterOffset: [0, 82, 0, -82][index]
                anchors.verticalCenterOffset: [50, 0, -50, 0][index]
                width: index % 2 === 0 ? 130 : 78
                height: 32
                model: item
            }
        }
    }
    PushButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: 150
        height: 52
        model: root.flow.nextButton
        kind: PushButton.Main
    }
}
