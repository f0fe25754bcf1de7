import QtQuick
import QtQuick.Layouts
import Miruteo

// A panel as tall as the column of its children, under an optional title.
Panel {
    id: root

    default property alias content: column.data
    property string title
    property real padding: Theme.margin
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * root.padding
    implicitHeight: column.implicitHeight + 2 * root.padding

    ColumnLayout {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap

        Heading {
            Layout.fillWidth: true
            visible: root.title !== ""
            text: root.title
        }
    }
}
