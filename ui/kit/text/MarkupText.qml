import QtQuick
import Miruteo

// A text of our own, which may carry <color=#RRGGBBAA> and <b>. Without a model, set `markup` rather than `text`.
BodyText {
    id: root

    property string markup: root.model ? root.model.text : ""

    text: Kit.Styled(root.markup)
    textFormat: Text.StyledText
}
