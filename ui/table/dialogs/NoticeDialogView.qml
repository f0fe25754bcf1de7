pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The toasts, the oldest first, each in a slot of its own in rooms that the screen keeps clear of what the user decides
// on. When the slots run short the newest are shown, and the others wait for room. Taps go through them.
Item {
    id: root

    required property NoticeDialog model
    // Where they may go, in order: each a rect, and `standing` when its slots rest on its foot.
    required property var rooms

    // The longest toast that the table shows, which every slot holds whole. A longer one takes smaller letters.
    readonly property string longest: "喰い替えで打牌できなくなるため、チーできません"
    readonly property real spacing: 3
    readonly property real lineHeight: 15
    readonly property real padding: 4
    // The words' margin beside the edge, and beside the sign of a toast of one line.
    readonly property real inset: 9
    readonly property real signed: 31
    // A room's slots, the first its top left: in one column, or two where that holds more. A slot is one line beside
    // the sign in a room that wide, else as many lines as the longest takes across it; one character a line is spare,
    // for the rules of where a line may break.
    readonly property var slots: {
        const slots = [];
        const span = metrics.advanceWidth(root.longest);
        for (const room of root.rooms) {
            let best = [];
            for (const columns of [1, 2]) {
                const width = (room.width - (columns - 1) * Theme.gap) / columns;
                const wide = columns === 1 && root.signed + span + metrics.font.pixelSize + root.inset <= width;
                const across = width - 2 * root.inset - metrics.font.pixelSize;
                const lines = wide ? 1 : Math.ceil(span / across);
                const height = lines * root.lineHeight + 2 * root.padding;
                const rows = across > 0 ? Math.floor((room.height + root.spacing) / (height + root.spacing)) : 0;
                const top = room.standing ? room.y + room.height - rows * (height + root.spacing) + root.spacing : room.y;
                if (rows * columns <= best.length)
                    continue;
                best = [];
                for (let i = 0; i < rows * columns; ++i) {
                    best.push({
                        x: room.x + i % columns * (width + Theme.gap),
                        y: top + Math.floor(i / columns) * (height + root.spacing),
                        width: width,
                        height: height,
                        lines: lines,
                        wide: wide
                    });
                }
            }
            slots.push(...best);
        }
        return slots;
    }

    visible: root.model.active
    onSlotsChanged: root.model.SetRoom(root.slots.length)
    Component.onCompleted: root.model.SetRoom(root.slots.length)

    FontMetrics {
        id: metrics

        font.family: Theme.font
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
    }
    Repeater {
        model: root.model.nodeList

        Panel {
            id: toast

            required property NoticeDialogNode item
            // Undefined while it waits.
            readonly property var slot: root.slots[toast.item.slot]

            visible: toast.item.active && toast.slot !== undefined
            x: !toast.slot ? 0 : toast.slot.wide ? toast.slot.x + (toast.slot.width - toast.width) / 2 : toast.slot.x
            y: toast.slot ? toast.slot.y : 0
            width: !toast.slot ? 0 : toast.slot.wide ? words.x + words.contentWidth + root.inset : toast.slot.width
            height: toast.slot ? toast.slot.height : 0
            model: toast.item
            color: Theme.raised
            border.color: Theme.goldLine
            // A toast that comes back appears in its slot, and then fades in.
            onVisibleChanged: if (!toast.visible) toast.opacity = 0

            Behavior on x {
                enabled: toast.opacity === 1

                NumberAnimation { duration: Theme.normal }
            }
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
                x: root.inset
                anchors.verticalCenter: parent.verticalCenter
                visible: toast.slot?.wide ?? false
                name: "info"
                size: 16
                color: Theme.gold
            }
            BodyText {
                id: words

                x: toast.slot?.wide ? root.signed : root.inset
                y: root.padding
                width: (toast.slot?.width ?? 0) - words.x - root.inset
                height: toast.height - 2 * root.padding
                // Our own line breaks suit none of the slots.
                text: toast.item.text.text.replace(/\n/g, "")
                size: metrics.font.pixelSize
                bold: true
                lineHeightMode: Text.FixedHeight
                lineHeight: root.lineHeight
                maximumLineCount: toast.slot?.lines ?? 1
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                elide: Text.ElideRight
            }
        }
    }
}
