pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// The dora and ura indicators of a win. Their dots match those under the hand.
Row {
    id: root

    required property ResultMentsuDialog model

    spacing: Theme.margin

    component Indicators: Item {
        id: group

        property alias tiles: faces.model
        property string title
        property alias tone: caption.tone

        implicitWidth: 5 * 22
        implicitHeight: 49

        BodyText {
            id: caption

            height: 15
            leftPadding: 12
            text: group.title
            size: Theme.fontSmall

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: caption.tone
            }
        }
        Row {
            y: 16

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
        title: "ドラ表示牌"
        tone: Theme.gold
        tiles: root.model.doraContent
    }
    Indicators {
        visible: root.model.uraDoraRoot.active
        title: "裏ドラ表示牌"
        tone: Theme.plus
        tiles: root.model.uraDoraContent
    }
}
