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

    // The slots, which the dialog lays out in the rooms for the longest toast in these letters. A longer one takes
    // smaller letters.
    readonly property var slots: root.model.places

    function place() {
        root.model.SetRooms(root.rooms, metrics.font.pixelSize, metrics.advanceWidth(root.model.longest), Theme.gap);
    }

    visible: root.model.active
    onRoomsChanged: root.place()
    Component.onCompleted: root.place()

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
            width: !toast.slot ? 0 : toast.slot.wide ? words.x + words.contentWidth + root.model.inset : toast.slot.width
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
                x: root.model.inset
                anchors.verticalCenter: parent.verticalCenter
                visible: toast.slot?.wide ?? false
                name: "info"
                size: 16
                color: Theme.gold
            }
            BodyText {
                id: words

                x: toast.slot?.wide ? root.model.signInset : root.model.inset
                y: root.model.padding
                width: (toast.slot?.width ?? 0) - words.x - root.model.inset
                height: toast.height - 2 * root.model.padding
                // Our own line breaks suit none of the slots.
                text: toast.item.text.text.replace(/\n/g, "")
                size: metrics.font.pixelSize
                bold: true
                lineHeightMode: Text.FixedHeight
                lineHeight: root.model.lineHeight
                maximumLineCount: toast.slot?.lines ?? 1
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                elide: Text.ElideRight
            }
        }
    }
}
