import QtQuick
import Miruteo

// The offer of a video, the pieces that it earned and the ticket that they completed.
Item {
    id: root

    required property TicketVideoManager video
    // The pieces have a card of their own.
    property bool showsResult: true

    anchors.fill: parent

    MessageCard {
        model: root.video.ticketShowStartDialog
        title: "動画を見て欠片を獲得"
        label: root.video.messageText
        acceptButton: root.video.showButton
        cancelButton: root.video.ticketShowStartDialog.closeButton

        PieceMeter { tickets: root.video.ticketShowStartDialog }
    }
    NoticeCard {
        dialog: root.video.ticketShowResultDialog
        visible: root.showsResult && dialog.active
        title: "チケットの欠片"

        PieceMeter {
            tickets: root.video.ticketShowResultDialog
            news: root.video.getTicketPieceTexts
        }
    }
    NewTicketCard { tickets: root.video.getTicketDialog }
    NoticeCard {
        dialog: root.video.failureDialog
        visible: dialog.live
        title: "通信エラー"
        label: root.video.failureText
    }
    BusyOverlay { model: root.video.loadingObject }
}
