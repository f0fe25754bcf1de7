import QtQuick
import Miruteo

// A word or a count on a coloured pill.
Rectangle {
    id: root

    property SceneLabel model: null
    property string text: root.model ? root.model.text : ""
    property int size: Theme.fontSmall
    property color textColor: root.color.hslLightness > 0.55 ? Theme.ink : Theme.text

    visible: !root.model || root.model.active
    implicitWidth: Math.max(root.implicitHeight, label.implicitWidth + root.size * 1.3)
    implicitHeight: Math.round(root.size * 1.7)
    radius: root.height / 2
    color: Theme.gold

    BodyText {
        id: label

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        text: root.text
        size: root.size
        color: root.textColor
        bold: true
    }
}
