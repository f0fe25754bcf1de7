/*
 * Passes a finished game's results to the online managers and holds back the cards that tell of
 * them. The cards hang under overStandings, so a reply or a grant may switch one on at once, yet
 * it stays out of sight until that parent is active. Follow hides the parent at each change of the
 * standings and, when they have opened, starts the wait that shows it.
 */
#include "online/AfterGame.h"

#include "online/daily/DailyManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "scene/helpers/WhileAlive.h"

namespace online {
namespace {

template <class Json>
std::optional<int> EventId(const std::optional<Json>& event) {
    return event ? std::optional(event->eventId) : std::nullopt;
}

}  // namespace

AfterGame::AfterGame(game::Roles& roles, scene::Object& standings) {
    roles.events = this;
    roles.reporters.push_back(this);

    for (Object* card : std::initializer_list<Object*>{
             calendarManager, getsureiKaiStatisticsManager, resultErrorDialog, getRankPointDialog->root,
             ticketVideoManager->ticketShowResultDialog, ticketVideoManager->failureDialog}) {
        card->SetParent(overStandings);
    }
    // With this object as the context, the connection ends when it is destroyed.
    connect(&standings, &Object::activeChanged, this, [this, &standings] { Follow(standings); });
    rewardsCloseButton->OnClick([this] { CloseRewards(); });
}

// One OK button serves both reward cards, so they close together.
void AfterGame::CloseRewards() {
    getRankPointDialog->root->SetActive(false);
    ticketVideoManager->ticketShowResultDialog->SetActive(false);
}

bool AfterGame::Back() {
    if (!overStandings->IsActive()) return false;
    const TicketVideoManager& video = *ticketVideoManager;
    // While the loading object is active the key is used up and nothing closes. After it come the
    // video's own dialogs, then the rewards, then the other cards.
    if (video.loadingObject->IsActive() ||
        scene::Dialog::CloseFirst({video.failureDialog, video.getTicketDialog, video.ticketShowStartDialog})) {
        return true;
    }
    if (getRankPointDialog->root->IsActive() || video.ticketShowResultDialog->IsActive()) {
        CloseRewards();
        return true;
    }
    return scene::Dialog::CloseFirst({resultErrorDialog, getsureiKaiStatisticsManager, calendarManager});
}

void AfterGame::Follow(const scene::Object& standings) {
    // Stops a wait that is still running, which would otherwise show the cards after the standings
    // have closed.
    StopAllRoutines();
    overStandings->SetActive(false);
    if (standings.IsActive()) StartRoutine(ShowAfterReveal());
}

scene::Routine AfterGame::ShowAfterReveal() {
    co_await scene::RealSeconds(kRevealSeconds);
    overStandings->SetActive(true);
}

std::optional<int> AfterGame::GetsureiKaiEventId() const {
    return EventId(GetsureiKaiManager::GetsureiKaiJsonData());
}

std::optional<int> AfterGame::DailyEventId() const {
    return EventId(DailyManager::DailyJsonData());
}

void AfterGame::SetGetsureiKaiRank(const game::EventResult& result) {
    GetsureiKaiManager::SetGetsureiKaiRank(
        result, false, false, scene::WhileAlive(this, [this](const auto& json) { GetsureiKaiSetRankCallback(json); }));
}

void AfterGame::GetsureiKaiSetRankCallback(const std::optional<client::OneKyokuRankJson>& json) {
    // No reply shows the error, and a good one also clears an error left from before. The
    // statistics open only when both ranks are above zero.
    resultErrorDialog->SetActive(!json);
    if (json && json->a_rank > 0 && json->m_rank > 0) getsureiKaiStatisticsManager->Open(*json);
}

void AfterGame::SetDailyRank(const game::EventResult& result) {
    DailyManager::SetDailyRank(
        result, false, scene::WhileAlive(this, [this](bool accepted) { resultErrorDialog->SetActive(!accepted); }));
}

void AfterGame::GrantRewards(int userRank) {
    // Without ticket data neither the pieces nor the level points are handled.
    if (!TicketVideoManager::TicketJson()) return;
    ticketVideoManager->GetGameTicket(userRank);
    getRankPointDialog->SetInfo(userRank);
}

}  // namespace online
