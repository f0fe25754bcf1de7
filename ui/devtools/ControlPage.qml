pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The panel's page of forced tiles and switches.
ScrollArea {
    id: root

    required property MahjongDebugManager panel

    signal pick(SceneDropdown tile)

    component Forced: RowLayout {
        id: row

        required property SceneToggle toggle
        required property SceneDropdown seat
        required property SceneDropdown tile

        signal pick

        Layout.fillHeight: false
        spacing: Theme.gap

        BodyText {
            Layout.fillWidth: true
            text: row.toggle.text
        }
        DropdownBox {
            implicitWidth: 96
            model: row.seat
        }
        TileChoice {
            objectName: row.tile.objectName
            kind: row.tile.value
            onClicked: row.pick()
        }
        ToggleSwitch {
            model: row.toggle
            text: ""
        }
    }

    spacing: 2

    Forced {
        toggle: root.panel.tsumoToggle
        seat: root.panel.tsumoTargetPlayerDropDown
        tile: root.panel.tsumoDropDown
        onPick: root.pick(root.panel.tsumoDropDown)
    }
    Forced {
        toggle: root.panel.dahaiToggle
        seat: root.panel.dahaiTargetPlayerDropDown
        tile: root.panel.dahaiDropDown
        onPick: root.pick(root.panel.dahaiDropDown)
    }
    Divider {}
    RowLayout {
        Layout.fillHeight: false
        Layout.topMargin: 4

        BodyText {
            Layout.rightMargin: Theme.gap
            text: "間隔"
        }
        TabStrip {
            Layout.fillWidth: true
            model: root.panel.intervalDropDown
        }
    }
    Repeater {
        model: root.panel.switches

        ToggleSwitch {
            required property SceneToggle item

            Layout.fillWidth: true
            model: item
        }
    }
    CommandGrid {
        columns: 2
        buttons: root.panel.actions
    }
}
