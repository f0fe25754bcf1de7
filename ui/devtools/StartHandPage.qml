pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The panel's page of start hands.
ScrollArea {
    id: root

    required property MahjongDebugManager panel

    signal pick(SceneDropdown tile)

    spacing: 6

    TabStrip {
        Layout.fillWidth: true
        model: root.panel.tehaiTargetPlayerDropDown
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 7
        columnSpacing: 4

        Repeater {
            model: root.panel.tehaiDropDown

            TileChoice {
                required property int index
                required property SceneDropdown item

                objectName: "startTile" + index
                kind: item.value
                onClicked: root.pick(item)
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        BodyText {
            Layout.fillWidth: true
            text: "配る席"
        }
        Repeater {
            model: root.panel.tehaiTargetToggle

            OptionChip {
                required property SceneToggle item

                model: item
            }
        }
    }
    PushButton {
        Layout.fillWidth: true
        model: root.panel.tehaiStartButton
        kind: PushButton.Main
    }
}
