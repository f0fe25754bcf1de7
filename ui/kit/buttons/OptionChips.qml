pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// All options of a choice side by side, wrapping when they must.
Flow {
    id: root

    property SceneDropdown model: null
    property var options: root.model ? root.model.options : []
    property int value: root.model ? root.model.value : -1

    signal chosen(int index)

    visible: !root.model || root.model.active
    enabled: !root.model || root.model.interactable
    spacing: 6
    onChosen: index => {
        if (root.model)
            root.model.Choose(index);
    }

    Repeater {
        model: root.options

        OptionChip {
            required property int index
            required property string modelData

            text: modelData
            on: index === root.value
            onClicked: root.chosen(index)
        }
    }
}
