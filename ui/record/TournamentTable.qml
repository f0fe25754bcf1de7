pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The user's figures in each monthly tournament.
Section {
    id: root

    required property RecordPage page

    spacing: 2

    component Cells: Row {
        id: cells

        property var texts: []
        property bool heading: false

        x: 64
        width: parent.width - cells.x - Theme.gap
        height: parent.height

        Repeater {
            model: cells.texts

            BodyText {
                required property string modelData

                width: cells.width / cells.texts.length
                height: cells.height
                leftPadding: Theme.gap
                text: modelData
                size: cells.heading ? Theme.fontSmall + 1 : Theme.fontBody
                quiet: cells.heading
                fit: true
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 26

        Cells {
            texts: root.page.columns
            heading: true
        }
    }
    Repeater {
        id: rows

        model: root.page.events

        Item {
            id: row

            required property GetsureiKaiRecordNode item

            Layout.fillWidth: true
            implicitHeight: 34

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: row.item.back
                opacity: 0.45
            }
            BodyText {
                x: Theme.gap
                height: row.height
                model: row.item.mainName
                bold: true
            }
            Cells { texts: row.item.contentText }
        }
    }
    EmptyNotice {
        Layout.fillWidth: true
        Layout.margins: Theme.padding
        visible: rows.count === 0
        glyph: "trophy"
        text: "月例会の戦績はまだありません"
        detail: "月例会に参加すると、各回の成績がここに並びます。"
    }
}
