/*
 * Books the prize of the current daily event and, if a screen is there to show it, fills in and
 * opens the dialog. The texts and the ticket figures come from the reply that DailyManager keeps.
 */
#include "online/daily/DailyRewardManager.h"

#include "online/daily/DailyManager.h"
#include "online/ticket/Tickets.h"

namespace online {

void DailyRewardManager::Collect(DailyRewardManager* shownBy) {
    // Comes before the test of shownBy, so the prize is booked even when there is no screen left
    // to show it.
    const DailyManager::Reward reward = DailyManager::RewardCheck();
    if (reward == DailyManager::Reward::None || !shownBy) return;
    // Relies on RewardCheck reporting a prize only while a reply is stored.
    const client::DailyJson& event = *DailyManager::DailyJsonData();
    shownBy->SetInfo(event.rewardItemId, event.rewardItemVolume, event.rewardRank);
    if (reward == DailyManager::Reward::PrizeAndTicket) shownBy->OpenTicketShow();
    shownBy->dialog->SetActive(true);
}

void DailyRewardManager::SetInfo(int itemType, int itemCount, int rank) {
    rewardMainText->SetText(QString("一局戦で%1位に入賞した報酬です。").arg(rank));
    rewardItemCountText->SetText(QString("x%1").arg(itemCount));
    rewardItemImage->SetSprite(itemType == kTicketReward  ? kTicketSprite
                               : itemType == kPieceReward ? kTicketPieceSprite
                                                          : "");
}

void DailyRewardManager::OpenTicketShow() {
    const auto& event = DailyManager::DailyJsonData();
    if (!event || !event->ticketJson) return;
    ticketShowDialog->SetUp(event->ticketJson->needPiece);
    ticketShowDialog->SetActive(true);
}

}  // namespace online
