import QtQuick
import Miruteo

// A picture or a text sprite, sharp at any scale. Give it a height: the width follows, or it fits into the one given.
Item {
    id: root

    property SceneImage model: null
    property url source: root.model ? root.model.sprite : ""

    visible: !root.model || root.model.active
    implicitHeight: 48
    implicitWidth: picture.implicitHeight > 0 ? root.height * picture.implicitWidth / picture.implicitHeight : 0

    Image {
        id: picture

        anchors.fill: parent
        source: root.source
        sourceSize.height: Theme.pixels(root.height)
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
