import QtQuick
import Miruteo

// The picture of a flat tile view.
TileFace {
    id: root

    required property Hai2D item
    readonly property bool alert: root.item.blinking && root.item.attentionObject.active

    visible: root.item.active
    source: root.item.sprite
    tint: root.alert ? Theme.tileAlert : root.item.color
    sideways: root.item.sideways
}
