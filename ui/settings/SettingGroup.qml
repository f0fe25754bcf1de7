import QtQuick
import QtQuick.Layouts
import Miruteo

// Rows under a heading, two abreast in landscape. Give each row the width `rowWidth`.
Item {
    id: root

    default property alias rows: grid.data
    property alias title: section.title
    readonly property real rowWidth: (root.width - 2 * section.padding + grid.spacing) / grid.columns - grid.spacing

    Layout.fillWidth: true
    implicitHeight: section.implicitHeight

    Section {
        id: section

        width: root.width

        Grid {
            id: grid

            columns: App.portrait ? 1 : 2
            spacing: 6
        }
    }
}
