#pragma once

#include "online/event/EventScreen.h"
#include "online/tournament/RankingManager.h"
#include "round/Roles.h"

namespace online {

/// The screen of the monthly tournament, and the tournament's requests for every screen.
class GetsureiKaiManager : public online::EventScreen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, getsureiKai_DailyPlayCountText, "-")
    SCENE_CHILD(scene::Label, getsureiKai_ticketCountText, "-")
    SCENE_CHILD(scene::Label, ticketProgress)
    SCENE_HIDDEN(online::RankingManager, rankingManager)

public:
    GetsureiKaiManager();

    /// The current tournament: the last good reply of this run.
    static std::optional<client::GetsureiKaiJson>& GetsureiKaiJsonData();
    static QString GetRestTimeString();

    /// `result` hears whether a tournament is running. Without a user id it is called twice, first with false.
    static void GetGetsureiKai(Outcome result);
    /// Posts a game's result or, with `startKyoku` and an empty result, an entry.
    static void SetGetsureiKaiRank(const game::EventResult& result, bool startKyoku, bool useTicket,
                                   client::Callback<client::OneKyokuRankJson> callback = {});
    static void GetUserProfile(PlayerId player, client::Callback<client::UserGetsureiKaiJson> result);

    /// Enters a game: for free while the day's entries last, then for a ticket.
    void GetsureiKaiPlay();

    // These post without a game, in developer mode only.
    static void TestEntry();
    static void TestResult();

protected:
    void Start() override;
    void Update() override;
    std::optional<Period> CurrentPeriod() const override;
    bool CanEnter() const override;
    bool BackInDialogs() override { return rankingManager->Back(); }

private:
    void OnLoaded(bool running);
};

}  // namespace online
