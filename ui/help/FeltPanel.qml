import QtQuick
import Miruteo

// A patch of table for example tiles to lie on.
Panel {
    radius: Theme.radius
    color: Theme.feltDark
    border.color: Qt.lighter(Theme.feltDark, 1.3)
}
