import QtQuick
import Miruteo

// An on/off switch, with its text on the left when it has one.
Selectable {
    id: root

    opacity: root.enabled ? 1 : Theme.disabledOpacity
    rightPadding: track.width + (root.text === "" ? 0 : Theme.margin)
    contentItem: BodyText { text: root.text }

    Rectangle {
        id: track

        x: root.width - track.width
        y: (root.height - track.height) / 2
        width: 60
        height: 30
        radius: 15
        color: root.on ? Theme.good : Theme.well
        border.color: root.on ? Qt.lighter(Theme.good, 1.25) : Theme.brightLine

        Behavior on color {
            ColorAnimation { duration: Theme.normal }
        }

        BodyText {
            x: root.on ? 3 : 27
            width: 30
            height: track.height
            text: root.on ? "ON" : "OFF"
            size: Theme.fontSmall
            bold: true
            quiet: !root.on
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            x: root.on ? 33 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: root.on || root.hovered ? Theme.text : Theme.quietText

            Behavior on x {
                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
            }
        }
    }
}
