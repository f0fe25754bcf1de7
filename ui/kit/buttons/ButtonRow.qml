import QtQuick
import QtQuick.Layouts
import Miruteo

// Buttons that share a row evenly, the main one last.
RowLayout {
    id: root

    property real buttonWidth: 190

    Layout.fillWidth: true
    spacing: Theme.margin
    onChildrenChanged: {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i];
            child.Layout.fillWidth = true;
            child.Layout.preferredWidth = root.buttonWidth;
            child.Layout.maximumWidth = root.buttonWidth;
        }
    }
}
