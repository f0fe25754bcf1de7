pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The toasts, the oldest on top. Taps go through them.
Column {
    id: root

    required property NoticeDialog model

    visible: root.model.active
    spacing: 4
    move: Transition {
        NumberAnimation { property: "y"; duration: Theme.normal }
    }

    Repeater {
        model: root.model.nodeList

        Panel {
            id: toast

            required property NoticeDialogNode item

            x: (root.width - toast.width) / 2
            width: words.contentWidth + 52
            height: words.height + 14
            model: toast.item
            color: Theme.raised
            border.color: Theme.goldLine

            NumberAnimation on opacity {
                running: toast.visible
                from: 0
                to: 1
                alwaysRunToEnd: true
                duration: Theme.normal
            }

            Glyph {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                name: "info"
                size: 18
                color: Theme.gold
            }
            BodyText {
                id: words

                x: 37
                y: 7
                width: root.width - 54
                model: toast.item.text
                bold: true
            }
        }
    }
}
