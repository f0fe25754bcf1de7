import QtQuick
import Miruteo

// The place of a developer's tool. Outside developer mode there is no tool, and its view is not even read.
Loader {
    id: root

    required property SceneObject tool
    required property string view

    Component.onCompleted: {
        if (root.tool)
            root.setSource(root.view + ".qml", { model: root.tool });
    }
}
