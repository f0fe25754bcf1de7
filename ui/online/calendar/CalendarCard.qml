pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The month's stamps, and what is left to play today. At the table the three kinds are buttons.
DialogCard {
    id: root

    required property CalendarManager calendar
    readonly property bool wide: !App.portrait

    component Kind: ListRow {
        id: kind

        property SceneObject attention
        property SceneObject lock: null
        readonly property bool locked: kind.tappable && kind.lock !== null && kind.lock.active

        Layout.fillWidth: true
        visible: true
        tappable: kind.model.active
        enabled: !kind.locked

        Badge {
            text: kind.locked ? "準備中" : kind.attention.active ? "未対局" : "達成"
            color: kind.attention.active ? Theme.control : Theme.action
        }
    }

    model: root.calendar
    visible: root.calendar.live
    title: "対局カレンダー"
    closeButton: root.calendar.closeButton
    cardWidth: 740

    GridLayout {
        columns: root.wide ? 2 : 1
        columnSpacing: Theme.padding
        rowSpacing: Theme.gap

        Pager {
            Layout.row: 0
            Layout.column: root.wide ? 1 : 0
            Layout.alignment: Qt.AlignHCenter
            previousButton: root.calendar.leftButton
            nextButton: root.calendar.rightButton
            text: root.calendar.yearText.text + "年 " + root.calendar.monthText.text
        }
        Grid {
            id: month

            readonly property real cellWidth: ((root.wide ? root.bodyWidth - 246 : root.bodyWidth) - 6 * month.spacing) / 7

            Layout.row: root.wide ? 0 : 1
            Layout.column: 0
            Layout.rowSpan: root.wide ? 2 : 1
            columns: 7
            spacing: 3

            Repeater {
                model: ["日", "月", "火", "水", "木", "金", "土"]

                BodyText {
                    required property int index
                    required property string modelData

                    width: month.cellWidth
                    text: modelData
                    size: Theme.fontSmall
                    tone: index === 0 ? Theme.minus : index === 6 ? Theme.plus : Theme.quietText
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Repeater {
                model: root.calendar.nodeList

                CalendarDay {
                    required property CalenderNode item

                    width: month.cellWidth
                    height: root.wide ? 48 : 52
                    node: item
                }
            }
        }
        ColumnLayout {
            Layout.row: root.wide ? 1 : 2
            Layout.column: root.wide ? 1 : 0
            Layout.alignment: Qt.AlignBottom
            Layout.fillHeight: false
            spacing: 6

            Heading { text: "今日の対局"; size: Theme.fontBody }
            Kind {
                model: root.calendar.normalGameButton
                attention: root.calendar.normalGameAtten
            }
            Kind {
                model: root.calendar.getsureiKaiButton
                attention: root.calendar.getsureiKaiAtten
                lock: root.calendar.getsureiKaiLock
            }
            Kind {
                model: root.calendar.ikkyokusenButton
                attention: root.calendar.ikkyokusenAtten
                lock: root.calendar.ikkyokusenLock
            }
            BodyText {
                Layout.fillWidth: true
                text: "3種類すべて打ち終えた日には、" + (App.portrait ? "" : "\n") + "星がつきます。"
                size: Theme.fontSmall
                quiet: true
            }
        }
    }
}
