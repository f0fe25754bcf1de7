import QtQuick
import QtQuick.Layouts
import Miruteo

// A list of buttons in even columns.
GridLayout {
    id: root

    property alias buttons: repeater.model

    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 3
    columnSpacing: 6
    rowSpacing: 4

    Repeater {
        id: repeater

        PushButton {
            required property SceneButton item

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            model: item
            size: Theme.fontBody
            horizontalPadding: 4
        }
    }
}
