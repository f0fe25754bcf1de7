import QtQuick
import QtQuick.Templates as T
import Miruteo

// A slim scroll bar that shows for as long as there is something to scroll.
T.ScrollBar {
    id: root

    visible: root.size < 0.999
    implicitWidth: 8
    implicitHeight: 8
    padding: 2
    minimumSize: 0.08
    hoverEnabled: true
    contentItem: Rectangle {
        radius: 2
        color: root.pressed ? Theme.gold : Theme.quietText
        opacity: root.active ? 0.9 : 0.5
    }
}
