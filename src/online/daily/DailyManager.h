#pragma once

#include "online/daily/DailyRankingManager.h"
#include "online/daily/DailyRewardManager.h"
#include "online/event/EventScreen.h"
#include "round/Roles.h"

namespace online {

/// The screen of the daily one-hand event, and the event's requests for every screen.
class DailyManager : public online::EventScreen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(online::DailyRankingManager, rankingManager)
    SCENE_CHILD(online::DailyRewardManager, dailyRewardManager)

public:
    /// What there is to show of a prize. With `PrizeAndTicket`, its pieces have completed a ticket.
    enum class Reward { None, Prize, PrizeAndTicket };

    DailyManager();

    /// The current daily event: the last good reply of this run.
    static std::optional<client::DailyJson>& DailyJsonData();
    static QString GetRestTimeString();

    /// `result` hears whether an event is running. Without a user id it is called twice, first with false.
    /// The server sends a prize only once, so after true call `DailyRewardManager::Collect`, screen or no screen.
    static void GetDaily(Outcome result);
    /// Posts a game's result or, with `startKyoku` and an empty result, an entry.
    static void SetDailyRank(const game::EventResult& result, bool startKyoku, Outcome accepted = {});
    static void GetUserProfile(PlayerId player, client::Callback<client::UserDailyJson> result);
    /// Adds the current reply's prize to the tickets held, once.
    static Reward RewardCheck();
    /// Books the prize that a reply hands over, once for each event.
    static Reward BookPrize(const client::DailyJson& reply);

    void DailyPlay();

protected:
    void Start() override;
    std::optional<Period> CurrentPeriod() const override;
    bool BackInDialogs() override;

private:
    void OnLoaded(bool running);
};

}  // namespace online
