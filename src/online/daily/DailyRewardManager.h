#pragma once

#include "online/ticket/TicketShowDialog.h"

namespace online {

/// The kinds of prize, by `rewardItemId`.
enum RewardItem { kTicketReward = 1, kPieceReward = 2 };

/// Shows the prize of an earlier daily event, on the title and on the daily screen.
class DailyRewardManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Dialog, dialog)
    SCENE_CHILD(scene::Label, rewardMainText)
    SCENE_CHILD(scene::Label, rewardItemCountText)
    SCENE_CHILD(scene::Image, rewardItemImage)
    SCENE_HIDDEN(online::TicketShowDialog, ticketShowDialog)

public:
    /// Takes the prize that came with the current event, if any. `shownBy` is null when its screen has gone.
    static void Collect(DailyRewardManager* shownBy);

    void SetInfo(int itemType, int itemCount, int rank);
    void OpenTicketShow();
};

}  // namespace online
