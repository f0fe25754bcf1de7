import QtQuick
import Miruteo

// A number that counts up when it appears, and on to each new value.
BodyText {
    id: root

    property int value: 0
    property string prefix
    property string suffix
    property real shown: 0

    text: root.prefix + Math.round(root.shown) + root.suffix
    bold: true
    wrapMode: Text.NoWrap
    Component.onCompleted: root.shown = Qt.binding(() => root.visible ? root.value : 0)

    Behavior on shown {
        enabled: root.visible

        NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
    }
}
