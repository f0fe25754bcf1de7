import QtQuick
import QtQuick.Layouts
import Miruteo

// A row with a switch, which a tap anywhere on the row flips.
ListRow {
    id: root

    required property SceneToggle toggle
    property bool sounds: true

    silent: true
    onClicked: {
        root.toggle.Click();
        if (root.sounds)
            Kit.PlayTap();
    }

    ToggleSwitch {
        Layout.preferredHeight: 36
        model: root.toggle
        silent: !root.sounds
    }
}
