import QtQuick
import QtQuick.Templates as T
import Miruteo

// A value between two bounds.
T.Slider {
    id: root

    property SceneSlider model: null

    visible: !root.model || root.model.active
    enabled: !root.model || root.model.interactable
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    from: root.model ? root.model.minValue : 0
    to: root.model ? root.model.maxValue : 1
    value: root.model ? root.model.value : 0
    implicitWidth: 200
    implicitHeight: Theme.touch
    onMoved: if (root.model) root.model.Drag(root.value)

    background: ProgressMeter {
        y: (root.height - height) / 2
        height: 8
        value: root.position
        animated: false
    }
    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 26
        height: 26
        radius: 13
        color: root.pressed ? Theme.gold : Theme.text
        border.color: Theme.goldLine
    }
}
