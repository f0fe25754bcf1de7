pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The dora and ura indicators of a win. Their dots match those under the hand.
Row {
    id: root

    required property ResultMentsuDialog model

    spacing: Theme.margin

    component Indicators: Column {
        id: group

        property alias tiles: faces.model
        property alias title: caption.text
        property alias tone: caption.tone

        spacing: 1

        BodyText {
            id: caption

            height: 15
            size: Theme.fontSmall
        }
        Row {
            Repeater {
                id: faces

                TileFace {
                    required property ResultMentsuNode item

                    tileWidth: 22
                    source: item.active ? item.sprite : Kit.tileBack
                    tint: item.active ? item.color : "white"
                }
            }
            Repeater {
                model: Math.max(0, 5 - faces.count)

                TileFace {
                    tileWidth: 22
                    source: Kit.tileBack
                }
            }
        }
    }

    Indicators {
        title: "● ドラ表示牌"
        tone: Theme.gold
        tiles: root.model.doraContent
    }
    Indicators {
        visible: root.model.uraDoraRoot.active
        title: "● 裏ドラ表示牌"
        tone: Theme.plus
        tiles: root.model.uraDoraContent
    }
}
