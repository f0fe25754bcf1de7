pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The tournament's ranking: its tabs, its two orders and the list of past events.
RankingCard {
    id: root

    readonly property RankingManager manager: root.ranking as RankingManager

    userInfo: root.manager.userInfo
    title: root.manager.titleText.text
    pointTitle: root.manager.matterButtons.options[root.manager.matterButtons.value]
    emptyDetail: "この条件にあてはまる参加者がいません。"
    covered: root.manager.rankingSuccssiveDialog.active || root.manager.isNowButtonFilter.active
    controls: [
        GridLayout {
            Layout.fillHeight: false
            columns: root.wide ? 1 : 2
            rowSpacing: 0

            Repeater {
                model: root.manager.tabs.options

                OptionChip {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    on: index === root.manager.tabs.value
                    onClicked: root.manager.tabs.Choose(index)
                }
            }
        },
        Item { Layout.fillHeight: root.wide },
        BodyText {
            visible: root.wide
            text: "並び順"
            size: Theme.fontSmall
            quiet: true
        },
        TabStrip {
            Layout.fillWidth: true
            titles: root.manager.matterButtons.options
            current: root.manager.matterButtons.value
            onChosen: index => root.manager.matterButtons.Choose(index)
        }
    ]
    remark: BodyText {
        visible: root.manager.userRankingNotEnough.active
        text: "対局数が規定数に届いていません"
        size: Theme.fontSmall
        tone: Theme.minus
    }

    ScrollList {
        id: pastEvents

        anchors.fill: parent
        visible: root.manager.rankingSuccssiveDialog.active
        model: root.manager.rankingSuccssiveDialog.nodeList
        emptyText: "過去の月例会はまだありません"
        delegate: ListRow {
            required property SceneButton item

            width: pastEvents.rowWidth
            model: item
            glyph: "trophy"
        }
    }
    EmptyNotice {
        anchors.centerIn: parent
        model: root.manager.isNowButtonFilter
        glyph: "clock"
        text: "前回の月例会はまだありません"
        detail: root.manager.isNowButtonFilter.text
    }
}
