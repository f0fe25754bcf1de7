pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// One page of the statistics, which ends in the button that deletes them.
Item {
    id: root

    required property RecordPage page
    required property SceneButton deleteButton
    // A page of totals has so few rows that they can be large.
    readonly property bool roomy: sections.count === 1

    Connections {
        target: root.page

        function onRewound() {
            area.contentY = -area.topMargin;
        }
    }
    ScrollArea {
        id: area

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        contentY: -area.topMargin
        gutter: Theme.margin

        Repeater {
            id: sections

            model: root.page.sections

            Section {
                id: section

                required property RecordSection item

                Layout.fillWidth: true
                title: section.item.title
                spacing: 2

                Grid {
                    id: grid

                    readonly property real room: area.columnWidth - 2 * section.padding

                    columns: Math.max(1, Math.floor(grid.room / (root.roomy ? 340 : root.page.dense ? 180 : 230)))
                    columnSpacing: 24

                    Repeater {
                        model: section.item.nodes

                        KeyValueRow {
                            required property RecordNode item

                            width: (grid.room + grid.columnSpacing) / grid.columns - grid.columnSpacing
                            size: root.roomy ? Theme.fontTitle : Theme.fontBody
                            model: item.countName
                            text: item.mainName.text
                            valueColor: item.blank ? Theme.quietText : Theme.gold
                        }
                    }
                }
            }
        }
        TournamentTable {
            Layout.fillWidth: true
            visible: root.page.columns.length > 0
            page: root.page
        }
        PushButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
            model: root.deleteButton
            glyph: "trash"
            size: Theme.fontBody
        }
    }
}
