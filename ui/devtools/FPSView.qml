import QtQuick
import Miruteo

Item {
    id: root

    required property FPS model

    visible: root.model.active && root.model.fps.text !== ""

    Badge {
        objectName: "frameRate"
        height: 16
        text: root.model.fps.text + " fps"
        color: Theme.glass
        textColor: Theme.plus
    }
}
