import QtQuick
import QtQuick.Layouts
import Miruteo

// The pieces have become a ticket.
NoticeCard {
    id: root

    required property TicketShowDialog tickets

    dialog: root.tickets
    title: "チケット完成！"

    Prize {}
    BodyText {
        Layout.fillWidth: true
        model: root.tickets.ticketCountInfo
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    BodyText {
        Layout.fillWidth: true
        model: root.tickets.ticketMaxCountInfo
        size: Theme.fontSmall
        quiet: true
        horizontalAlignment: Text.AlignHCenter
    }
}
