import QtQuick
import QtQuick.Layouts
import Miruteo

// The pieces held, on the way to a ticket.
Section {
    id: root

    required property TicketShowDialog tickets
    // Says what has just been gained.
    property SceneLabel news: null

    Layout.fillWidth: true
    color: Theme.raised

    BodyText {
        Layout.fillWidth: true
        visible: root.news !== null && root.news.active
        model: root.news
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    RowLayout {
        spacing: Theme.gap

        SpriteImage {
            Layout.preferredHeight: 34
            source: "qrc:/assets/art/ticket-piece.svg"
        }
        ProgressMeter {
            Layout.fillWidth: true
            value: root.tickets.progress
        }
        BodyText {
            Layout.minimumWidth: 62
            model: root.tickets.ticketProgressInfo
            size: Theme.fontTitle
            tone: Theme.gold
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }
    BodyText {
        Layout.fillWidth: true
        model: root.tickets.ticketMaxCountInfo
        size: Theme.fontSmall
        quiet: true
        horizontalAlignment: Text.AlignHCenter
    }
}
