import QtQuick
import Miruteo

// What follows a game, over the final standings, one card at a time: rewards or statistics, then the calendar.
Item {
    id: root

    required property AfterGame model
    readonly property TicketVideoManager video: root.model.ticketVideoManager
    readonly property bool hasRewards: root.model.getRankPointDialog.root.active
        || root.video.ticketShowResultDialog.active
    readonly property bool hasOutcome: root.hasRewards || root.model.getsureiKaiStatisticsManager.active
        || root.model.resultErrorDialog.active
    // A card is open, or waits for the standings to be revealed.
    readonly property bool showsCard: root.hasOutcome || root.model.calendarManager.active

    anchors.fill: parent

    CalendarCard {
        calendar: root.model.calendarManager
        visible: root.model.calendarManager.live && !root.hasOutcome
    }
    StatisticsCard {
        statistics: root.model.getsureiKaiStatisticsManager
        visible: root.model.getsureiKaiStatisticsManager.live
    }
    NoticeCard {
        dialog: root.model.resultErrorDialog
        visible: dialog.live
        title: "通信エラー"
        message: "対局の結果を送信できませんでした。\nこの対局の成績は、ランキングに\n反映されない場合があります。"
    }
    DialogCard {
        visible: root.hasRewards && root.model.overStandings.active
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
