import QtQuick
import Miruteo

// A straight line from the item's position, as far as `to`.
Item {
    id: root

    property point to
    property color color: Theme.text
    property real thickness: 2.5

    rotation: Math.atan2(root.to.y, root.to.x) * 180 / Math.PI

    Rectangle {
        y: -root.thickness / 2
        width: Math.hypot(root.to.x, root.to.y)
        height: root.thickness
        color: root.color
        antialiasing: true
    }
}
