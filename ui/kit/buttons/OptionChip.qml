import QtQuick
import Miruteo

// One of a few options; gold while it is the chosen one.
Selectable {
    id: root

    opacity: root.enabled ? 1 : Theme.disabledOpacity
    horizontalPadding: 14
    topInset: 4
    bottomInset: 4
    background: Rectangle {
        radius: height / 2
        color: root.on ? Theme.gold : Qt.lighter(Theme.control, root.down ? 0.85 : root.hovered ? 1.2 : 1)
        border.color: root.on ? Qt.lighter(Theme.gold, 1.2) : Theme.brightLine

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }
    }
    contentItem: BodyText {
        text: root.text
        color: root.on ? Theme.ink : Theme.text
        bold: true
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
