pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// A scoring stick: a red dot on the riichi deposit, black dots on a counter.
Rectangle {
    id: root

    property bool counter: false

    width: 34
    height: 8
    radius: 3
    color: Theme.tileFace
    antialiasing: true

    Row {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        spacing: 2

        Repeater {
            model: root.counter ? 4 : 1

            Rectangle {
                width: root.counter ? 3 : 5
                height: width
                radius: width / 2
                color: root.counter ? Theme.ink : Theme.danger
            }
        }
    }
}
