import QtQuick
import Miruteo

// Brush lettering in one flat colour. For a big word use WordArt.
BodyText {
    size: Theme.fontHuge
    tone: Theme.gold
    wrapMode: Text.NoWrap
    renderTypeQuality: Text.HighRenderTypeQuality
    font.family: Theme.brushFont
    font.weight: Font.Normal
}
