pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// Tabs of equal width: TabItem children, or one for each of `titles`.
Rectangle {
    id: root

    default property alias tabs: row.data
    property SceneDropdown model: null
    property var titles: root.model ? root.model.options : []
    property int current: root.model ? root.model.value : 0

    signal chosen(int index)

    visible: !root.model || root.model.active
    implicitWidth: 320
    implicitHeight: Theme.touch
    radius: Theme.radius + 3
    color: Theme.well
    border.color: Theme.line
    onChosen: index => {
        if (root.model)
            root.model.Choose(index);
    }

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.titles

            TabItem {
                required property int index
                required property string modelData

                text: modelData
                on: index === root.current
                onClicked: root.chosen(index)
            }
        }
    }
}
