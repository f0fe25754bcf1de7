import QtQuick
import Miruteo

// The band that opens a hand, with its round and the user's wind.
Rectangle {
    id: root

    required property MahjongManager table
    readonly property real progress: root.table.startAnimationEffect.progress
    readonly property real presence: Math.min(1, root.progress / 0.15, (1 - root.progress) / 0.15)

    objectName: "handOpening"
    height: 150
    visible: root.table.startAnimationEffect.active
    opacity: root.presence
    color: Theme.panel

    Rectangle { width: parent.width; height: 1.5; color: Theme.goldLine }
    Rectangle { y: parent.height - height; width: parent.width; height: 1.5; color: Theme.goldLine }
    WordArt {
        x: (parent.width - width) / 2 + Math.pow(1 - root.presence, 2) * (root.progress < 0.5 ? 60 : -60)
        y: 12
        width: Math.min(implicitWidth, parent.width - 2 * Theme.padding)
        height: 80
        text: root.table.startAnimationEffectText.text
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94
        spacing: Theme.gap

        BodyText {
            height: wind.height
            text: "あなたは"
            size: Theme.fontLarge
        }
        SpriteImage {
            id: wind

            height: 42
            model: root.table.startAnimationEffectImage
        }
    }
}
