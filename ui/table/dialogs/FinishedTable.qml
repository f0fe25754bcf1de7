pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The table after the hand, with nothing dimmed: how a draw went for each seat, and the button to the results.
Item {
    id: root

    required property MahjongManager table
    required property HandEndFlow flow

    component Plate: Panel {
        anchors.centerIn: parent
        border.color: Theme.goldLine
    }

    Item {
        // The table's middle lies a little below that of the room above the hand.
        y: App.portrait ? 15 : 5
        width: root.width
        height: root.height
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
                anchors.horizontalCenterOffset: [-1, 1, 1, -1][verdict.index] * (App.portrait ? 124 : 132)
                anchors.verticalCenterOffset: [1, 1, -1, -1][verdict.index] * (App.portrait ? 110 : 90)
                width: 104
                height: 52
                model: verdict.item

                BodyText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    text: ["あなた", "下家", "対面", "上家"][verdict.index]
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
