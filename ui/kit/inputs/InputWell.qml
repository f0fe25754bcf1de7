import QtQuick
import Miruteo

// The sunken box behind a text input, with the hint that an empty one shows.
Rectangle {
    id: root

    property bool focused: false
    property string hint

    radius: Theme.radius
    color: Theme.well
    border.color: root.focused ? Theme.gold : Theme.brightLine

    BodyText {
        x: Theme.margin
        y: 11
        width: root.width - 2 * Theme.margin
        text: root.hint
        quiet: true
        opacity: 0.6
    }
}
