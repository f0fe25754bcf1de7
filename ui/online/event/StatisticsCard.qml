import QtQuick
import QtQuick.Layouts
import Miruteo

// After a tournament game: the user's averages beside everybody's.
NoticeCard {
    id: root

    required property GetsureiKaiStatisticsManager statistics

    component Averages: Section {
        id: averages

        property SceneLabel rank
        property SceneLabel point
        property color tone

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        color: Theme.raised
        spacing: 2

        KeyValueRow { text: "平均順位"; model: averages.rank; valueColor: averages.tone }
        KeyValueRow { text: "平均得点"; model: averages.point; valueColor: averages.tone; ruled: false }
    }

    dialog: root.statistics
    title: "月例会の成績"
    cardWidth: 480

    RowLayout {
        spacing: Theme.gap

        Averages {
            title: "あなた"
            rank: root.statistics.userRank
            point: root.statistics.userPoint
            tone: Theme.gold
            border.color: Theme.gold
        }
        Averages {
            title: "参加者全体"
            rank: root.statistics.otherUserRank
            point: root.statistics.otherUserPoint
            tone: Theme.text
        }
    }
}
