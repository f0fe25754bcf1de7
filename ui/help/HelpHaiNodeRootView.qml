pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// A tile of an example, or two called ones above each other. The winning tile says that it is.
Column {
    id: root

    required property HelpHaiNodeRoot model
    required property real tileWidth

    spacing: -root.tileWidth * 0.16

    Repeater {
        model: root.model.helpHaiNode

        TileFace {
            required property HelpHaiNode item

            tileWidth: root.tileWidth
            source: item.sprite
            sideways: item.sideways

            BodyText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                visible: root.model.winning
                text: "和了"
                size: Theme.fontSmall
                tone: Theme.gold
                bold: true
            }
        }
    }
}
