import QtQuick
import QtQuick.Layouts
import Miruteo

// A name on the left and its value on the right, over a hairline. The model is the value.
Item {
    id: root

    property SceneLabel model: null
    property string text
    property string value: root.model ? root.model.text : ""
    property color valueColor: root.model && root.model.color !== "" ? root.model.color : Theme.gold
    property int size: Theme.fontBody
    property bool ruled: true

    Layout.fillWidth: true
    visible: !root.model || root.model.active
    implicitWidth: 200
    implicitHeight: root.size * 2

    BodyText {
        width: root.width - figure.width - Theme.gap
        height: root.height
        text: root.text
        size: root.size
        fit: true
    }
    BodyText {
        id: figure

        anchors.right: root.right
        height: root.height
        text: root.value
        size: root.size
        color: root.valueColor
        bold: true
    }
    Divider {
        anchors.bottom: root.bottom
        width: root.width
        visible: root.ruled
    }
}
