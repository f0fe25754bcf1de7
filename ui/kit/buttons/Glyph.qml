import QtQuick
import Miruteo

// An icon of assets/icons in one colour.
Item {
    id: root

    property string name
    property color color: Theme.text
    property real size: 22

    implicitWidth: root.size
    implicitHeight: root.size

    Image {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        source: root.name === "" ? "" : "image://icon/" + root.name + "/" + root.color.toString().slice(1)
        sourceSize.width: Theme.pixels(root.size)
        sourceSize.height: Theme.pixels(root.size)
    }
}
