import QtQuick
import QtQuick.Layouts
import Miruteo

// A row of a list: an icon, a text over a detail, then its children. One that can be tapped ends in a chevron.
Tappable {
    id: root

    default property alias trailing: tail.data
    property alias leading: head.data
    property string detail
    property string glyph
    property bool tappable: root.model !== null
    // The user's own row, or the current one.
    property bool highlighted: false
    property color color: Theme.raised

    silent: !root.tappable
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    implicitHeight: Math.max(48, root.implicitContentHeight + 2 * root.verticalPadding)
    horizontalPadding: Theme.margin
    verticalPadding: 5
    background: Rectangle {
        radius: Theme.radius
        color: Qt.lighter(root.color, !root.tappable ? 1 : root.down ? 0.85 : root.hovered ? 1.25 : 1)
        border.color: root.highlighted ? Theme.gold : Theme.line
    }
    contentItem: cells

    RowLayout {
        id: cells

        spacing: 10

        Glyph {
            visible: root.glyph !== ""
            name: root.glyph
            color: Theme.gold
        }
        RowLayout {
            id: head

            Layout.fillWidth: false
            visible: head.children.length > 0
            spacing: Theme.gap
        }
        Column {
            id: words

            Layout.fillWidth: true

            BodyText {
                width: words.width
                text: root.text
                bold: true
            }
            BodyText {
                width: words.width
                visible: root.detail !== ""
                text: root.detail
                size: Theme.fontSmall
                quiet: true
            }
        }
        RowLayout {
            id: tail

            Layout.fillWidth: false
            visible: tail.children.length > 0
            spacing: Theme.gap
        }
        Glyph {
            visible: root.tappable
            name: "right"
            size: 18
            color: Theme.quietText
        }
    }
}
