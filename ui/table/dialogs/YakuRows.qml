pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The yaku of a win, one after the other. A short list is written large, and a long one runs in two columns.
Grid {
    id: root

    required property ResultDialog dialog
    required property real room
    required property real headroom
    readonly property int count: rows.count
    // A long list comes in faster, so that its last row is in while the points count up.
    readonly property int interval: Math.min(110, Math.floor(450 / Math.max(1, rows.count)))
    readonly property real rowHeight: Math.max(28, Math.min(44, Math.floor(root.headroom / Math.ceil(rows.count / root.columns))))

    flow: Grid.TopToBottom
    columns: rows.count * 28 > root.headroom ? 2 : 1
    columnSpacing: Theme.padding

    Repeater {
        id: rows

        model: root.dialog.content

        KeyValueRow {
            id: row

            required property int index
            required property ResultNode item

            width: (root.room + root.columnSpacing) / root.columns - root.columnSpacing
            // The blank before the sticks is a whole row too, in one column as in two.
            height: root.rowHeight
            text: row.item.pointName.text
            value: row.item.point.text
            valueColor: row.item.bonus ? Theme.plus : Theme.gold
            size: root.columns === 1 ? Math.max(Theme.fontLarge, root.rowHeight / 2) : Theme.fontLarge
            ruled: row.text !== ""
            opacity: reveal.value
            transform: Translate { x: 18 * (1 - reveal.value) }

            Reveal { id: reveal; due: root.dialog.active; delay: 250 + row.index * root.interval }
        }
    }
}
