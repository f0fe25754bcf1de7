import QtQuick
import Miruteo

// A bar filled from 0 to 1.
Rectangle {
    id: root

    property SceneImage model: null
    property real value: root.model ? root.model.fillAmount : 0
    property color tone: Theme.gold
    property bool animated: true
    property real shown: Math.max(0, Math.min(1, root.value))

    visible: !root.model || root.model.active
    implicitWidth: 160
    implicitHeight: 12
    radius: root.height / 2
    color: Theme.well
    border.color: Theme.line

    Behavior on shown {
        enabled: root.animated && root.visible

        NumberAnimation { duration: Theme.normal }
    }

    Rectangle {
        width: Math.max(root.height, root.width * root.shown)
        height: root.height
        visible: root.shown > 0
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.tone, 1.15) }
            GradientStop { position: 1; color: Qt.darker(root.tone, 1.15) }
        }
    }
}
