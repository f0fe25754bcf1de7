pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The statistics: three tabs of pages that turn sideways.
Item {
    id: root

    required property RecordManager model

    anchors.fill: parent

    ScreenFrame {
        title: "戦績　" + root.model.topText.text
        backButton: root.model.backButton
        margins: 0
        actions: TabStrip {
            visible: !App.portrait
            model: root.model.tabButton
        }

        TabStrip {
            id: tabs

            x: Theme.margin
            y: Theme.margin
            width: root.width - 2 * Theme.margin
            visible: App.portrait
            model: root.model.tabButton
        }
        Repeater {
            model: root.model.recordScrollManager

            RecordPager {
                required property RecordScrollManager item

                anchors.fill: parent
                anchors.topMargin: App.portrait ? tabs.y + tabs.height + 4 : 0
                pager: item
                deleteButton: root.model.deleteNode
            }
        }
    }
    MessageCard {
        model: root.model.detaDeleteDialog
        label: root.model.detaDeleteDialog
        title: "戦績の削除"
        acceptButton: root.model.deleteButton
        cancelButton: root.model.keepButton
        dangerous: true
    }
}
