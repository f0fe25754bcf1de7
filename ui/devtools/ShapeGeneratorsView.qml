import QtQuick
import QtQuick.Layouts
import Miruteo

// The panel's page of generators.
ScrollArea {
    id: root

    required property ShapeGenerators model

    BodyText {
        Layout.fillWidth: true
        text: "手牌の形の表を、データフォルダの _Oru に追記します。この局を離れると、途中でも止まります。"
        quiet: true
    }
    CommandGrid {
        columns: 2
        buttons: root.model.buttons
    }
    RowLayout {
        Layout.fillHeight: false
        visible: root.model.busy
        spacing: Theme.gap

        Spinner {}
        BodyText {
            Layout.fillWidth: true
            text: "書き出しています…"
        }
        PushButton {
            model: root.model.stopButton
            kind: PushButton.Danger
        }
    }
}
