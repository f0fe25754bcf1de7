pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The toasts, the oldest first, in rooms that the screen keeps clear of what the user decides on. Taps go through them.
Item {
    id: root

    required property NoticeDialog model
    // Where they may go, in order: each a rect, and `standing` when its toasts rest on its foot. A wide room, or one
    // marked `wide`, gives each toast a line of its own in its middle, and a very wide one two columns of them when one
    // column runs short; a narrow one wraps them across it. What one room cannot hold goes on in the next.
    required property var rooms

    readonly property real spacing: 3
    // The least width of a room that lays two toasts side by side.
    readonly property real pairWidth: 2 * 180 + Theme.gap
    // A toast that changes its room changes its height, which calls again.
    property bool laying: false

    // Puts `toasts` in rows of `columns` across `room`, each in a cell of its own, but a lone one across the room.
    function rowsIn(room: var, toasts: var, columns: int): var {
        const cell = (room.width - (columns - 1) * Theme.gap) / columns;
        const rows = [];
        for (let i = 0; i < toasts.length; i += columns) {
            const row = toasts.slice(i, i + columns);
            row.forEach((toast, c) => {
                toast.room = row.length === 1 ? room : {
                    x: room.x + c * (cell + Theme.gap),
                    width: cell
                };
            });
            rows.push(row);
        }
        return rows;
    }

    function rowHeight(row: var): real {
        return Math.max(...row.map(toast => toast.natural));
    }

    function heightOf(rows: var): real {
        return rows.reduce((sum, row) => sum + root.rowHeight(row) + root.spacing, -root.spacing);
    }

    // The rows of as many of `toasts` as `room` holds, in one column where it can.
    function fill(room: var, toasts: var): var {
        const widths = room.width >= root.pairWidth ? [1, 2] : [1];
        for (let count = toasts.length; count > 0; --count) {
            for (const columns of widths) {
                const rows = root.rowsIn(room, toasts.slice(0, count), columns);
                if (root.heightOf(rows) <= room.height)
                    return rows;
            }
        }
        return [];
    }

    function layOut() {
        if (root.laying || root.rooms.length === 0)
            return;
        root.laying = true;
        let toasts = [];
        for (let i = 0; i < toastList.count; ++i) {
            const toast = toastList.itemAt(i);
            if (toast && toast.visible)
                toasts.push(toast);
        }
        // Each room takes as many of the oldest left as it holds. What none holds goes in the first standing room,
        // which grows upwards, else in the last.
        const laid = root.rooms.map(room => {
            const rows = root.fill(room, toasts);
            toasts = toasts.slice(rows.reduce((sum, row) => sum + row.length, 0));
            return rows;
        });
        if (toasts.length > 0) {
            const standing = root.rooms.findIndex(room => room.standing);
            const spill = standing >= 0 ? standing : root.rooms.length - 1;
            const room = root.rooms[spill];
            const all = [].concat(...laid[spill], toasts);
            const rows = root.rowsIn(room, all, 1);
            const pairs = root.heightOf(rows) > room.height && room.width >= root.pairWidth;
            laid[spill] = pairs ? root.rowsIn(room, all, 2) : rows;
        }
        for (let r = 0; r < laid.length; ++r) {
            const place = root.rooms[r];
            let y = place.standing ? place.y + place.height - root.heightOf(laid[r]) : place.y;
            for (const row of laid[r]) {
                const height = root.rowHeight(row);
                for (const toast of row) {
                    toast.y = y;
                    toast.rowHeight = row.length > 1 ? height : 0;
                }
                y += height + root.spacing;
            }
        }
        root.laying = false;
    }

    visible: root.model.active
    onRoomsChanged: root.layOut()

    component Toast: Panel {
        id: toast

        required property NoticeDialogNode item
        property var room: root.rooms[0]
        // One line beside the sign, in the middle of its room; else across its room, wrapped.
        readonly property bool wide: toast.room.wide ?? toast.room.width > 300
        readonly property real natural: words.height + 8
        // The height of the row that it shares with another, which both take.
        property real rowHeight: 0

        x: toast.wide ? toast.room.x + (toast.room.width - toast.width) / 2 : toast.room.x
        width: toast.wide ? words.x + words.contentWidth + 14 : toast.room.width
        height: Math.max(toast.natural, toast.rowHeight)
        model: toast.item
        color: Theme.raised
        border.color: Theme.goldLine
        onVisibleChanged: root.layOut()
        onNaturalChanged: later.restart()

        Behavior on y {
            enabled: toast.opacity === 1

            NumberAnimation { duration: Theme.normal }
        }
        NumberAnimation on opacity {
            running: toast.visible
            from: 0
            to: 1
            alwaysRunToEnd: true
            duration: Theme.normal
        }

        Glyph {
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            visible: toast.wide
            name: "info"
            size: 16
            color: Theme.gold
        }
        BodyText {
            id: words

            x: toast.wide ? 31 : 9
            y: (toast.height - words.height) / 2
            width: toast.room.width - words.x - 9
            // Our own line breaks suit none of the rooms.
            text: toast.item.text.text.replace(/\n/g, "")
            size: Theme.fontSmall
            bold: true
        }
    }

    // A toast whose text changes lays them out again once its height has settled.
    Timer {
        id: later

        interval: 0
        onTriggered: root.layOut()
    }
    Repeater {
        id: toastList

        model: root.model.nodeList
        onItemAdded: root.layOut()
        onItemRemoved: root.layOut()

        Toast {}
    }
}
