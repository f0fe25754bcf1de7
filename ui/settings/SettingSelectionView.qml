pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Miruteo

DialogCard {
    id: root

    required property SettingSelection selection

    model: root.selection
    title: root.selection.titleText.text
    buttons: PushButton { model: root.selection.closeButton; kind: PushButton.Main }

    BodyText {
        Layout.fillWidth: true
        model: root.selection.hint
        quiet: true
        horizontalAlignment: Text.AlignHCenter
    }
    Grid {
        id: grid

        columns: options.count > 3 ? 2 : 1
        spacing: 6

        Repeater {
            id: options

            model: root.selection.nodeList

            ListRow {
                id: row

                required property SceneToggle item

                width: (root.bodyWidth + grid.spacing) / grid.columns - grid.spacing
                text: row.item.text
                tappable: false
                silent: false
                highlighted: row.item.isOn
                onClicked: row.item.Click()

                Glyph {
                    visible: row.item.isOn
                    name: "check"
                    color: Theme.gold
                }
            }
        }
    }
}
