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
    // A toast that changes its room changes its height, which would call again.
    property bool laying: false

    // The height of `toast` in `cell`, which a layout finds out once for each width that it tries.
    function heightIn(toast: var, cell: var): real {
        const key = cell.width + (cell.wide ? " wide" : "");
        if (!(key in toast.heights)) {
            toast.room = cell;
            toast.heights[key] = toast.natural;
        }
        return toast.heights[key];
    }

    // `toasts` in rows of `columns` across `room`, each with a cell of its own, but a lone one across the room.
    function rowsIn(room: var, toasts: var, columns: int): var {
        const cell = (room.width - (columns - 1) * Theme.gap) / columns;
        const rows = [];
        for (let i = 0; i < toasts.length; i += columns) {
            const row = toasts.slice(i, i + columns);
            rows.push(row.map((toast, c) => ({
                            toast: toast,
                            cell: row.length === 1 ? room : {
                                x: room.x + c * (cell + Theme.gap),
                                width: cell
                            }
                        })));
        }
        return rows;
    }

    function rowHeight(row: var): real {
        return Math.max(...row.map(place => root.heightIn(place.toast, place.cell)));
    }

    function heightOf(rows: var): real {
        return rows.reduce((sum, row) => sum + root.rowHeight(row) + root.spacing, -root.spacing);
    }

    function columnsIn(room: var): var {
        return room.width >= root.pairWidth ? [1, 2] : [1];
    }

    // The rows in each room from `first` on that hold all of `toasts`, the oldest first, in one column wherever the
    // rooms after it hold the rest; null when they cannot.
    function plan(first: int, toasts: var): var {
        if (toasts.length === 0)
            return root.rooms.slice(first).map(() => []);
        if (first === root.rooms.length)
            return null;
        const room = root.rooms[first];
        for (const columns of root.columnsIn(room)) {
            for (let count = toasts.length; count >= 0; --count) {
                const rows = root.rowsIn(room, toasts.slice(0, count), columns);
                if (count > 0 && root.heightOf(rows) > room.height)
                    continue;
                const rest = root.plan(first + 1, toasts.slice(count));
                if (rest)
                    return [rows].concat(rest);
            }
        }
        return null;
    }

    // When the rooms cannot hold them all: each room takes as many of the oldest left as it holds, and the rest go in
    // the first standing room, which grows upwards, else in the last.
    function crowd(toasts: var): var {
        const laid = root.rooms.map(room => {
            for (let count = toasts.length; count > 0; --count) {
                for (const columns of root.columnsIn(room)) {
                    const rows = root.rowsIn(room, toasts.slice(0, count), columns);
                    if (root.heightOf(rows) <= room.height) {
                        toasts = toasts.slice(count);
                        return rows;
                    }
                }
            }
            return [];
        });
        const standing = root.rooms.findIndex(room => room.standing);
        const spill = standing >= 0 ? standing : root.rooms.length - 1;
        const room = root.rooms[spill];
        const all = [].concat(...laid[spill].map(row => row.map(place => place.toast)), toasts);
        const rows = root.rowsIn(room, all, 1);
        const pairs = root.heightOf(rows) > room.height && room.width >= root.pairWidth;
        laid[spill] = pairs ? root.rowsIn(room, all, 2) : rows;
        return laid;
    }

    function layOut() {
        if (root.laying || root.rooms.length === 0)
            return;
        root.laying = true;
        const toasts = [];
        for (let i = 0; i < toastList.count; ++i) {
            const toast = toastList.itemAt(i);
            if (toast && toast.visible) {
                toast.heights = {};
                toasts.push(toast);
            }
        }
        const laid = root.plan(0, toasts) ?? root.crowd(toasts);
        for (let r = 0; r < laid.length; ++r) {
            const room = root.rooms[r];
            let y = room.standing ? room.y + room.height - root.heightOf(laid[r]) : room.y;
            for (const row of laid[r]) {
                const height = root.rowHeight(row);
                for (const place of row) {
                    place.toast.room = place.cell;
                    place.toast.y = y;
                    place.toast.rowHeight = row.length > 1 ? height : 0;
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
        // Its heights in the widths that a layout tries.
        property var heights: ({})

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
