#pragma once

#include "online/ranking/RankingDialog.h"

namespace online {

/// The day's ranking by best win. The six days before are loaded after it, for the profiles' week view.
class DailyRankingManager : public online::RankingDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    DailyRankingManager();

    void Open();
    static void GetDailyRanking(int eventId, client::Callback<client::DailyRankingJson> result);
    /// Lists the players who have won a hand, and takes the others out of the reply.
    void OpenRanking(std::optional<client::DailyRankingJson>& reply);

    /// "-" without a win; otherwise its points, followed if wished by its value in words.
    static QString GetPointText(const client::DailyRankingJson::RankingDto& row, bool contaionHan = false);

    /// A day that has been loaded is not asked for again while the screen lasts.
    WeekRankings dailyRankingJson;

protected:
    void UserProfileCall(PlayerId player) override;

private:
    scene::Routine RankingLoadStart(int eventId);
    /// The flag turns true once the slot has had its answer.
    std::shared_ptr<bool> LoadSlot(int slot, int eventId);
};

}  // namespace online
