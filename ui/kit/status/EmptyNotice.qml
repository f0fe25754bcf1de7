import QtQuick
import Miruteo

// Says that there is nothing to show, and why.
Column {
    id: root

    property SceneObject model: null
    property string text
    property string detail
    property string glyph: "tile"

    visible: !root.model || root.model.active
    width: 320
    spacing: 6

    Glyph {
        width: root.width
        name: root.glyph
        size: 44
        color: Theme.quietText
        opacity: 0.6
    }
    BodyText {
        width: root.width
        text: root.text
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    BodyText {
        width: root.width
        visible: root.detail !== ""
        text: root.detail
        size: Theme.fontSmall + 1
        quiet: true
        horizontalAlignment: Text.AlignHCenter
    }
}
