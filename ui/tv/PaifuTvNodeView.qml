import QtQuick
import QtQuick.Layouts
import Miruteo

// One hand of the list.
Tappable {
    id: root

    required property PaifuTvNode item
    property bool showsAge: true

    model: root.item.button
    visible: root.item.active
    implicitHeight: 72
    horizontalPadding: Theme.gap
    Accessible.name: root.item.yakuInfo.text + " " + root.item.kyokuInfo.text
    background: Rectangle {
        radius: Theme.radius
        color: Qt.lighter(root.item.cover.active ? Theme.panel : Theme.raised, root.down ? 0.85 : root.hovered ? 1.25 : 1)
        border.color: Theme.line
    }
    contentItem: cells

    RowLayout {
        id: cells

        spacing: 4

        PaifuCaptionView {
            Layout.fillWidth: true
            model: root.item
            showsAge: root.showsAge
            seen: root.item.cover.active
        }
        Glyph {
            name: "play"
            size: 18
            color: root.item.cover.active ? Theme.quietText : Theme.gold
        }
    }
}
