/*
 * Runs the daily event: loads it, enters the user, posts results and books the prize once. Start
 * fetches the event, after which OnLoaded asks for the user's counters and the rewards are
 * collected. The event is kept in the static DailyJsonData, which the other methods read and which
 * may be empty. Replies can outlive the screen, so callbacks hold it by QPointer and do their
 * bookkeeping even when it is gone.
 */
#include "online/daily/DailyManager.h"

#include "client/request/Booking.h"
#include "online/event/EventCounters.h"
#include "online/ticket/TicketVideoManager.h"
#include "online/ticket/Tickets.h"
#include "round/table/MahjongManager.h"

namespace online {
namespace {

using client::Url;
namespace RecordData = store::RecordData;

/// The daily events whose prize has been booked, newest last. A prize comes with the event that is current when it is
/// handed over, so a server that repeats itself, or a retry, brings one of the last few again.
constexpr store::Saved<QString> kPrizeEvents{"DailyManager.PrizeEventIds", "", store::Write::WithNextSave};
constexpr qsizetype kPrizeEventsKept = 100;

/// False when the event's prize has been booked already. The mark reaches the disk with the prize.
bool MarkPrizeOf(int eventId) {
    // The list is split so that whole ids are compared: 12 is not found in 112.
    QStringList events = kPrizeEvents().split(',', Qt::SkipEmptyParts);
    if (events.contains(QString::number(eventId))) return false;
    events << QString::number(eventId);
    // With 101 ids, mid(1) drops the oldest. For a shorter list max keeps the start at 0.
    kPrizeEvents.Set(events.mid(std::max<qsizetype>(0, events.size() - kPrizeEventsKept)).join(','));
    return true;
}

}  // namespace

DailyManager::DailyManager() : EventScreen("Daily_HelpFlag") {
    playButton->OnClick([this] { DailyPlay(); });
    rankingButton->OnClick([this] { rankingManager->Open(); });
}

std::optional<client::DailyJson>& DailyManager::DailyJsonData() {
    return platform::Lasting<std::optional<client::DailyJson>>();
}

QString DailyManager::GetRestTimeString() {
    return RestTimeString(DailyJsonData() ? DailyJsonData()->endTime : 0);
}

void DailyManager::GetDaily(Outcome result) {
    GetCurrentEvent<client::DailyJson>(Url::Daily("GetDaily"), std::move(result), true);
}

// Serves both ends of a game: DailyPlay sends an empty result with startKyoku true to enter, and
// AfterGame sends the real one with false.
void DailyManager::SetDailyRank(const game::EventResult& result, bool startKyoku, Outcome accepted) {
    const client::Form form = {
        UserField(),
        {"rank", result.rank},
        {"top", result.rank == 1},
        {"hora", result.hora},
        {"hoju", result.hoju},
        {"reach", result.reach},
        {"startKyoku", startKyoku},
        VersionField(),
        PlatformField(),
        {"battleCount", result.battleCount},
        {"second", result.rank == 2},
        {"playTime", result.playSeconds},
        {"tensu", result.tensu},
        {"han", result.han},
        {"description", result.description},
    };
    client::Booking::Post<client::MessagePackObjectBase>(Url::Daily("SetDailyRank"), form,
                                                         [accepted](const auto& reply) {
                                                             // The callback is optional. It learns only whether a
                                                             // reply came, not what the reply says.
                                                             if (accepted) accepted(reply.has_value());
                                                         });
}

void DailyManager::GetUserProfile(PlayerId player, client::Callback<client::UserDailyJson> result) {
    GetProfile(Url::Daily("GetUserDaily"), player, std::move(result));
}

DailyManager::Reward DailyManager::RewardCheck() {
    return DailyJsonData() ? BookPrize(*DailyJsonData()) : Reward::None;
}

DailyManager::Reward DailyManager::BookPrize(const client::DailyJson& reply) {
    // Works on a copy, so the values hold even if the shared event that RewardCheck passes in is
    // replaced during the calls below.
    const std::optional<client::DailyJson> event = reply;
    // An incomplete prize returns before the mark is made, so the same event can still be booked
    // once its reply is complete.
    if (event->rewardItemId <= 0 || event->rewardItemVolume <= 0 || event->rewardRank <= 0) return Reward::None;
    if (!MarkPrizeOf(event->eventId)) return Reward::None;

    Reward reward = Reward::Prize;
    if (event->rewardItemId == kTicketReward) AddTickets(event->rewardItemVolume);
    if (event->rewardItemId == kPieceReward && event->ticketJson) {
        // For pieces the reply's ticketJson counts, not the volume. With ticketPiece 2 and ticket
        // 1, the held pieces are set to 2, one ticket is added, and the result is PrizeAndTicket.
        TicketVideoManager::SetHeldPieces(event->ticketJson->ticketPiece);
        if (event->ticketJson->ticket > 0) {
            AddTickets(event->ticketJson->ticket);
            reward = Reward::PrizeAndTicket;
        }
    }
    // The mark waits for the next save, so this one call writes it together with what was granted.
    platform::Prefs().Save();
    return reward;
}

void DailyManager::Start() {
    loadingObje->SetActive(true);
    GetDaily([self = QPointer(this)](bool running) {
        if (self) self->OnLoaded(running);
        // Collect runs after OnLoaded, and also when the screen is gone; it then gets a null
        // manager.
        if (running) DailyRewardManager::Collect(self ? self->dailyRewardManager : nullptr);
    });
}

void DailyManager::OnLoaded(bool running) {
    ShowLoadResult(running);
    if (!running) return;
    loadingObje->SetActive(true);
    // The event's id is taken when the request is sent, so the counters are filed under the event
    // that was current then.
    GetUserProfile({}, [self = QPointer(this), eventId = DailyJsonData()->eventId](const auto& reply) {
        if (reply && reply->userDaily) CopyCounters(RecordData::SetDailyData, eventId, *reply->userDaily);
        if (self) self->loadingObje->SetActive(false);
    });
}

std::optional<EventScreen::Period> DailyManager::CurrentPeriod() const {
    const auto& event = DailyJsonData();
    if (!event) return std::nullopt;
    return Period{event->startDateTime, event->endDateTime, event->endTime};
}

bool DailyManager::BackInDialogs() {
    // The ranking gets the key only when neither reward dialog took it.
    return scene::Dialog::CloseFirst({dailyRewardManager->dialog, dailyRewardManager->ticketShowDialog}) ||
           rankingManager->Back();
}

void DailyManager::DailyPlay() {
    if (!CanEnter()) return;
    // Set before the post, so the screen counts as entering while the reply is awaited.
    SetEntering(true);
    SetDailyRank({}, true, [self = QPointer(this), eventId = DailyJsonData()->eventId](bool accepted) {
        // An accepted entry is booked even if the user has left the screen, but only a living
        // screen goes on to start the game.
        if (accepted) BookEntry(kDailyRecords, eventId);
        if (self) self->FinishEntry(accepted, game::MahjongManager::InitializeDailyMode);
    });
}

}  // namespace online
