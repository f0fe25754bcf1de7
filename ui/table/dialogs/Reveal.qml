import QtQuick
import Miruteo

// Runs `value` from 0 to 1 once, `delay` milliseconds after it is first `due`.
SequentialAnimation {
    id: root

    property real value: 0
    property bool due: true
    property int delay: 0
    property int span: 2 * Theme.normal

    running: root.due && root.value < 1
    alwaysRunToEnd: true

    PauseAnimation { duration: root.delay }
    NumberAnimation { target: root; property: "value"; to: 1; duration: root.span; easing.type: Easing.OutCubic }
}
