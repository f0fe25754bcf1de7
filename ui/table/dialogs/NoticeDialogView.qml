pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The toasts, the oldest first, in rooms that the screen keeps clear of what the user decides on. Taps go through them.
Item {
    id: root

    required property NoticeDialog model
    // Where they may go, in order: each a rect, and `standing` when its toasts rest on its foot. A wide room gives each
    // toast one line; a narrow one wraps them. What one room cannot hold goes on in the next.
    required property var rooms

    readonly property real spacing: 3
    // A toast that changes its room changes its height, which calls again.
    property bool laying: false

    function layOut() {
        if (root.laying || root.rooms.length === 0)
            return;
        root.laying = true;
        const toasts = [];
        for (let i = 0; i < toastList.count; ++i) {
            const toast = toastList.itemAt(i);
            if (toast && toast.visible)
                toasts.push(toast);
        }
        // Each toast goes in the first room from the last one used that still holds it. What none holds goes in the
        // first standing room, which grows upwards, else in the last.
        const filled = root.rooms.map(() => []);
        const used = root.rooms.map(() => 0);
        const standing = root.rooms.findIndex(room => room.standing);
        const spill = standing >= 0 ? standing : root.rooms.length - 1;
        let first = 0;
        for (const toast of toasts) {
            let r = first;
            for (; r < root.rooms.length; ++r) {
                toast.room = root.rooms[r];
                if (used[r] + toast.height <= root.rooms[r].height)
                    break;
            }
            if (r === root.rooms.length) {
                r = spill;
                toast.room = root.rooms[r];
            } else {
                first = r;
            }
            filled[r].push(toast);
            used[r] += toast.height + root.spacing;
        }
        for (let r = 0; r < filled.length; ++r) {
            const place = root.rooms[r];
            const height = filled[r].reduce((sum, toast) => sum + toast.height + root.spacing, -root.spacing);
            let y = place.standing ? place.y + place.height - height : place.y;
            for (const toast of filled[r]) {
                toast.y = y;
                y += toast.height + root.spacing;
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
        readonly property bool wide: toast.room.width > 300

        x: toast.wide ? toast.room.x + (toast.room.width - toast.width) / 2 : toast.room.x
        width: toast.wide ? words.x + words.contentWidth + 14 : toast.room.width
        height: words.height + 8
        model: toast.item
        color: Theme.raised
        border.color: Theme.goldLine
        onVisibleChanged: root.layOut()
        onHeightChanged: root.layOut()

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
            y: 4
            width: toast.room.width - words.x - 9
            // Our own line breaks suit none of the rooms.
            text: toast.item.text.text.replace(/\n/g, "")
            size: Theme.fontSmall
            bold: true
        }
    }

    Repeater {
        id: toastList

        model: root.model.nodeList
        onItemAdded: root.layOut()
        onItemRemoved: root.layOut()

        Toast {}
    }
}
