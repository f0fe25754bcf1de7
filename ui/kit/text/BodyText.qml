import QtQuick
import Miruteo

// Plain text, safe for whatever a server or another player wrote. Wraps when it is given a width.
Text {
    id: root

    property SceneLabel model: null
    property int size: Theme.fontBody
    property bool bold: false
    property bool quiet: false
    // The colour while the model names none.
    property color tone: root.quiet ? Theme.quietText : Theme.text
    // One line that shrinks, and at last elides, rather than wrap.
    property bool fit: false

    visible: !root.model || root.model.active
    // The face has no full-width tilde; its wave dash looks the same.
    text: root.model ? root.model.text.replace(/\uff5e/g, "\u301c") : ""
    color: root.model && root.model.color !== "" ? root.model.color : root.tone
    textFormat: Text.PlainText
    wrapMode: root.fit ? Text.NoWrap : Text.Wrap
    elide: root.fit ? Text.ElideRight : Text.ElideNone
    fontSizeMode: root.fit ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.fontSmall
    verticalAlignment: Text.AlignVCenter
    font.family: Theme.font
    font.pixelSize: root.size
    font.weight: root.bold ? Font.Bold : Font.Medium
}
