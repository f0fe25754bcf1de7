#pragma once

#include "online/calendar/CalendarManager.h"
#include "online/level/GetRankPointDialog.h"
#include "online/ticket/TicketVideoManager.h"
#include "online/tournament/GetsureiKaiStatisticsManager.h"
#include "round/Roles.h"

namespace online {

/// The online side of the table: it posts an event's result, grants pieces and level points, and stamps the calendar.
/// All this is booked when the game ends, but shown only over the final standings, once they have been seen.
class AfterGame : public scene::Object, public game::EventDesk, public game::ResultReporter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, overStandings)
    SCENE_HIDDEN(online::CalendarManager, calendarManager)
    SCENE_HIDDEN(online::GetsureiKaiStatisticsManager, getsureiKaiStatisticsManager)
    SCENE_HIDDEN(scene::Dialog, resultErrorDialog)
    SCENE_CHILD(online::GetRankPointDialog, getRankPointDialog)
    SCENE_CHILD(online::TicketVideoManager, ticketVideoManager)
    SCENE_CHILD(scene::Button, rewardsCloseButton, "OK")

public:
    /// How long the standings have to themselves, to reveal the user's place.
    static constexpr double kRevealSeconds = 1.5;

    /// Takes its roles at the table, and follows the dialog of the final standings.
    AfterGame(game::Roles& roles, scene::Object& standings);

    std::optional<int> GetsureiKaiEventId() const override;
    std::optional<int> DailyEventId() const override;
    void SetGetsureiKaiRank(const game::EventResult& result) override;
    void SetDailyRank(const game::EventResult& result) override;
    void GameFinished(const game::GameResult&) override { calendarManager->ClearOpen(); }
    void GrantRewards(int userRank) override;

    /// For the back key: closes the card on top, and tells whether there was one to be seen.
    bool Back();

private:
    void CloseRewards();
    void Follow(const scene::Object& standings);
    scene::Routine ShowAfterReveal();
    void GetsureiKaiSetRankCallback(const std::optional<client::OneKyokuRankJson>& json);
};

}  // namespace online
