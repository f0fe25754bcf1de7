pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The table after the hand, with nothing dimmed: how a draw went for each seat, and the button to the results.
Item {
    id: root

    required property MahjongManager table
    required property HandEndFlow flow
    required property TableLens lens

    component Plate: Panel {
        // The point of the table that it stands over.
        property vector3d over: Qt.vector3d(0, 0, 0.1)
        readonly property vector3d seen: root.lens.toScreen.times(over)

        x: seen.x - width / 2
        y: seen.y - height / 2
        border.color: Theme.goldLine
    }

    Item {
        visible: root.table.ryukyokuDialog.active
        opacity: reveal.value

        Reveal { id: reveal }
        Plate {
            objectName: "drawPanel"
            width: 136
            height: App.portrait ? 124 : 100

            WordArt {
                anchors.centerIn: parent
                height: 68
                text: "流局"
                tone: "silver"
            }
        }
        Repeater {
            model: root.table.ryukyokuPlayerResult

            // In the corner at the seat's left, where it covers neither a pond nor an opened hand.
            Plate {
                id: verdict

                required property int index
                required property SceneImage item

                objectName: "drawWord" + verdict.index
                over: Qt.vector3d([-1, 1, 1, -1][verdict.index] * 0.84, [-1, -1, 1, 1][verdict.index] * 0.74, 0.1)
                width: 104
                height: 52
                model: verdict.item

                SeatPlace {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    seat: verdict.index
                    size: Theme.fontSmall
                    quiet: true
                }
                SpriteImage {
                    anchors.fill: parent
                    anchors.margins: 2
                    anchors.topMargin: 16
                    model: verdict.item
                }
            }
        }
    }
    PushButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: 132
        height: 52
        model: root.flow.nextButton
        kind: PushButton.Main
    }
}
