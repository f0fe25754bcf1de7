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
        anchors.fill: parent
        visible: root.table.ryukyokuDialog.active
        opacity: reveal.value

        Reveal { id: reveal }
        Plate {
            width: 150
            height: 76

            WordArt {
                anchors.centerIn: parent
                height: 68
                text: "流局"
                tone: "silver"
            }
        }
        Repeater {
            model: root.table.ryukyokuPlayerResult

            // Between the seat's pond and its hand, which a seat in tenpai lays open.
            Plate {
                id: verdict

                required property int index
                required property SceneImage item

                anchors.horizontalCenterOffset: [0, 1, 0, -1][verdict.index] * (App.portrait ? 132 : 150)
                anchors.verticalCenterOffset: [1, 0, -1, 0][verdict.index] * (App.portrait ? 130 : 108)
                width: 104
                height: 38
                model: verdict.item

                SpriteImage {
                    anchors.fill: parent
                    anchors.margins: 2
                    model: verdict.item
                }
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
