pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The seven tutorials. The confirmation is a card of its own, TutorialConfirmation.
Panel {
    id: root

    required property TutorialListManager list

    anchors.fill: parent
    model: root.list

    ScrollArea {
        id: area

        anchors.fill: parent
        anchors.margins: Theme.margin

        BodyText {
            Layout.fillWidth: true
            text: "実際の卓を動かしながら、麻雀を一歩ずつ覚えましょう。"
            quiet: true
        }
        RowGrid {
            id: grid

            availableWidth: area.columnWidth

            Repeater {
                model: root.list.content

                ListRow {
                    id: row

                    required property TutorialListNode item

                    width: grid.rowWidth
                    height: 70
                    model: row.item
                    detail: row.item.summaryText.text
                    leading: Column {
                        spacing: 1

                        BodyText {
                            width: 46
                            model: row.item.numberText
                            size: Theme.fontTitle + 2
                            tone: Theme.gold
                            bold: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Badge { width: 46; model: row.item.newFlag; color: Theme.action }
                        Badge { width: 46; model: row.item.viewedFlag; color: Theme.control }
                    }
                }
            }
        }
    }
}
