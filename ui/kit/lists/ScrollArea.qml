import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Miruteo

// A column of children that scrolls when it is longer than its room.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    // Kept free at the right for the thumb.
    property real gutter: 10
    // The column is at least as tall as the area, for children with Layout.fillHeight.
    property bool stretch: false
    readonly property real columnWidth: root.width - root.gutter

    implicitHeight: column.implicitHeight
    contentHeight: column.height
    interactive: root.contentHeight > root.height + 1
    clip: root.interactive
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    T.ScrollBar.vertical: ScrollThumb {}

    ColumnLayout {
        id: column

        width: root.columnWidth
        height: root.stretch ? Math.max(root.height, column.implicitHeight) : column.implicitHeight
        spacing: Theme.gap
    }
}
