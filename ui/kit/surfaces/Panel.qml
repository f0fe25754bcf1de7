import QtQuick
import Miruteo

// A dark rounded surface. Use Theme.raised for one inside another, Theme.glass for one over the table.
Rectangle {
    id: root

    property SceneObject model: null

    visible: !root.model || root.model.active
    radius: Theme.radius + 3
    color: Theme.panel
    border.color: Theme.line
}
