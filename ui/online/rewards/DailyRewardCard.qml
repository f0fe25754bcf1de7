import QtQuick
import Miruteo

// The prize of an earlier daily event, and then the ticket that its pieces completed.
Item {
    id: root

    required property DailyRewardManager reward

    anchors.fill: parent

    NewTicketCard {
        tickets: root.reward.ticketShowDialog
        visible: root.reward.ticketShowDialog.active && !root.reward.dialog.active
    }
    NoticeCard {
        dialog: root.reward.dialog
        title: "入賞おめでとうございます"
        label: root.reward.rewardMainText
        acceptText: "受け取る"

        Prize {
            source: root.reward.rewardItemImage.sprite
            text: root.reward.rewardItemCountText.text
        }
    }
}
