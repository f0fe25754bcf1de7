import QtQuick
import Miruteo

// What follows a game, over the final standings, one card at a time: rewards or statistics, then the calendar.
Item {
    id: root

    required property AfterGame model
    readonly property TicketVideoManager video: root.model.ticketVideoManager
    readonly property bool showsCard: rewards.visible || statistics.visible || root.model.calendarManager.live

    anchors.fill: parent

    CalendarCard {
        calendar: root.model.calendarManager
        visible: root.model.calendarManager.live && !rewards.visible && !statistics.visible
    }
    StatisticsCard {
        id: statistics

        statistics: root.model.getsureiKaiStatisticsManager
        visible: root.model.getsureiKaiStatisticsManager.live
    }
    DialogCard {
        id: rewards

        visible: root.model.getRankPointDialog.root.active || root.video.ticketShowResultDialog.active
        title: "対局の報酬"
        buttons: [
            VideoButton {
                video: root.video
                visible: root.video.movieParents.active && root.video.movieShowedOff.active
            },
            PushButton {
                model: root.model.rewardsCloseButton
                kind: PushButton.Main
            }
        ]

        LevelMeter { level: root.model.getRankPointDialog }
        PieceMeter {
            model: root.video.ticketShowResultDialog
            tickets: root.video.ticketShowResultDialog
            news: root.video.getTicketPieceTexts
        }
    }
    TicketDialogs {
        video: root.video
        showsResult: false
    }
}
