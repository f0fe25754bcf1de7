import QtQuick
import Miruteo

// The riichi deposit and the counter sticks, side by side or, with `columns: 1`, one above the other.
Grid {
    id: root

    required property Tenbo tenbo

    columns: 2
    columnSpacing: Theme.gap

    component Counter: Row {
        id: counter

        required property SceneLabel count
        // A deposit stick has one red dot, a counter stick eight black ones.
        property bool deposit: false

        spacing: 3

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 8
            radius: 2.5
            color: Theme.tileFace

            Rectangle {
                anchors.centerIn: parent
                visible: counter.deposit
                width: 4
                height: 4
                radius: 2
                color: Theme.danger
            }
            Grid {
                anchors.centerIn: parent
                visible: !counter.deposit
                columns: 4
                spacing: 2

                Repeater {
                    model: 8

                    Rectangle {
                        width: 1.5
                        height: 1.5
                        color: Theme.ink
                    }
                }
            }
        }
        BodyText {
            text: "×" + counter.count.text
            size: Theme.fontSmall + 1
            bold: true
        }
    }

    Counter {
        count: root.tenbo.text1000
        deposit: true
    }
    Counter { count: root.tenbo.text100 }
}
