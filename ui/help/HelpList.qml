pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The titles of the rules pages, or the names of the yaku.
ScrollArea {
    id: root

    required property HelpManager help
    readonly property string contentName: root.help.typeText.text

    visible: root.help.scrollObje.active
    onContentNameChanged: root.contentY = 0

    RowGrid {
        id: grid

        availableWidth: root.columnWidth

        Repeater {
            model: root.help.nodeList

            ListRow {
                id: row

                required property HelpContentNode item

                width: grid.rowWidth
                height: 51
                visible: row.item.active
                model: row.item.button
                text: row.item.title
                detail: row.item.reading
                leading: Badge {
                    model: row.item.badge
                    color: row.item.grand ? Theme.action : Theme.gold
                    size: Theme.fontSmall + 1
                }
            }
        }
    }
    PushButton {
        Layout.alignment: Qt.AlignHCenter
        model: root.help.reverseTypeButton
        kind: PushButton.Quiet
        text: "「" + root.help.reverseTypeButton.text + "」を見る"
        size: Theme.fontBody
        textColor: Theme.gold
    }
}
