import QtQuick
import Miruteo

// A round button that shows only its `glyph`.
PushButton {
    id: root

    text: ""
    radius: root.height / 2
}
