import QtQuick
import Miruteo

// A house rule, as a switch or as its chosen option.
Item {
    id: root

    required property SettingNode model

    visible: root.model.active
    implicitHeight: switchRow.implicitHeight

    SwitchRow {
        id: switchRow

        anchors.fill: parent
        visible: root.model.toggle.active
        toggle: root.model.toggle
        text: root.model.text.text
        detail: root.model.hint.text
    }
    ListRow {
        anchors.fill: parent
        model: root.model.button
        text: root.model.text.text
        detail: root.model.hint.text

        BodyText {
            text: root.model.button.text
            size: root.model.button.text.length > 8 ? Theme.fontSmall + 1 : Theme.fontBody
            tone: Theme.gold
            bold: true
        }
    }
}
