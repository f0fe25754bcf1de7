import QtQuick
import Miruteo

// Rows in one column in portrait and in two in landscape. Each row takes `rowWidth` as its width.
Grid {
    id: root

    required property real availableWidth
    readonly property real rowWidth: (root.availableWidth + root.spacing) / root.columns - root.spacing

    columns: App.portrait ? 1 : 2
    spacing: 6
}
