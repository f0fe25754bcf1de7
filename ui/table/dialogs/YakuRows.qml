pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The yaku of a win, one after the other. A long list runs in two columns.
Grid {
    id: root

    required property ResultDialog dialog
    required property real room
    // The rows that one column has space for.
    property int fitting: 7
    readonly property int count: rows.count
    readonly property int interval: 110

    flow: Grid.TopToBottom
    columns: rows.count > root.fitting ? 2 : 1
    columnSpacing: Theme.padding

    Repeater {
        id: rows

        model: root.dialog.content

        KeyValueRow {
            id: row

            required property int index
            required property ResultNode item

            width: (root.room + root.columnSpacing) / root.columns - root.columnSpacing
            height: row.text === "" ? Theme.gap : 30
            visible: row.text !== "" || root.columns === 1
            text: row.item.pointName.text
            value: row.item.point.text
            valueColor: row.item.bonus ? Theme.plus : Theme.gold
            size: root.columns === 1 ? Theme.fontLarge : Theme.fontBody
            ruled: row.text !== ""
            opacity: reveal.value
            transform: Translate { x: 18 * (1 - reveal.value) }

            Reveal { id: reveal; due: root.dialog.active; delay: 250 + row.index * root.interval }
        }
    }
}
