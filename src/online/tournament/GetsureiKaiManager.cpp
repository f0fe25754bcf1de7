/*
 * Loads the current tournament, shows the entries and tickets left, and books entries and results
 * on the server. Start requests the event into a store that other screens read too, Update redraws
 * the labels from it, and GetsureiKaiPlay posts an entry whose reply takes the ticket, books the
 * entry and hands over to FinishEntry. Callbacks with lasting effects hold the screen by a
 * QPointer, so that their bookkeeping is done even when the screen has been left.
 */
#include "online/tournament/GetsureiKaiManager.h"

#include "client/request/Booking.h"
#include "online/event/EventCounters.h"
#include "online/ticket/TicketVideoManager.h"
#include "online/ticket/Tickets.h"
#include "round/table/MahjongManager.h"
#include "scene/helpers/WhileAlive.h"
#include "store/debug/MahjongDebugManager.h"

namespace online {
namespace {

using client::Url;
using store::SaveData::GetsureiKaiTicket;
namespace RecordData = store::RecordData;

/// The one tournament whose counters come from the server. Later ones are counted on the device.
constexpr int kServerCountedEventId = 2;

}  // namespace

GetsureiKaiManager::GetsureiKaiManager() : EventScreen("HelpFlag") {
    playButton->OnClick([this] { GetsureiKaiPlay(); });
    rankingButton->OnClick([this] { rankingManager->Open(); });
}

std::optional<client::GetsureiKaiJson>& GetsureiKaiManager::GetsureiKaiJsonData() {
    return platform::Lasting<std::optional<client::GetsureiKaiJson>>();
}

QString GetsureiKaiManager::GetRestTimeString() {
    return RestTimeString(GetsureiKaiJsonData() ? GetsureiKaiJsonData()->endTime : 0);
}

void GetsureiKaiManager::GetGetsureiKai(Outcome result) {
    GetCurrentEvent<client::GetsureiKaiJson>(Url::TVGetsureiKai("GetGetsureiKai"), std::move(result));
}

// Entry and result share one request, told apart by `startKyoku`. The flags `top` and `second`
// follow from the rank, so rank 2 sends false and true. With no event loaded, the event id goes
// out as 0.
void GetsureiKaiManager::SetGetsureiKaiRank(const game::EventResult& result, bool startKyoku, bool useTicket,
                                            client::Callback<client::OneKyokuRankJson> callback) {
    const client::Form form = {
        UserField(),
        {"eventId", GetsureiKaiJsonData() ? GetsureiKaiJsonData()->eventId : 0},
        {"rank", result.rank},
        {"top", result.rank == 1},
        {"hora", result.hora},
        {"hoju", result.hoju},
        {"reach", result.reach},
        {"startKyoku", startKyoku},
        {"useTicket", useTicket},
        VersionField(),
        PlatformField(),
        {"battleCount", result.battleCount},
        {"second", result.rank == 2},
        {"playTime", result.playSeconds},
        {"tensu", result.tensu},
    };
    client::Booking::Post(Url::TVGetsureiKai("SetGetsureiKaiRank"), form, std::move(callback));
}

void GetsureiKaiManager::GetUserProfile(PlayerId player, client::Callback<client::UserGetsureiKaiJson> result) {
    GetProfile(Url::TVGetsureiKai("GetUserGetsureiKai"), player, std::move(result));
}

void GetsureiKaiManager::Start() {
    loadingObje->SetActive(true);
    GetGetsureiKai(scene::WhileAlive(this, [this](bool running) { OnLoaded(running); }));
}

void GetsureiKaiManager::OnLoaded(bool running) {
    ShowLoadResult(running);
    // `running` has to be tested first, as the event data is dereferenced right after it.
    if (!running || GetsureiKaiJsonData()->eventId != kServerCountedEventId) return;
    loadingObje->SetActive(true);
    GetUserProfile({}, [self = QPointer(this)](const auto& reply) {
        // Copied even if the screen has gone, since the counters go into the device's records;
        // only the loading sign needs the screen.
        if (reply && reply->userGetsureiKai) {
            CopyCounters(RecordData::SetGetsureiKaiData, kServerCountedEventId, *reply->userGetsureiKai);
        }
        if (self) self->loadingObje->SetActive(false);
    });
}

void GetsureiKaiManager::Update() {
    EventScreen::Update();
    // The screen before may have been left while it was still loading these.
    const auto& tickets = TicketVideoManager::TicketJson();
    ticketProgress->SetText(tickets ? QString("%1/%2").arg(tickets->ticketPiece).arg(tickets->needPiece) : "-/-");
    getsureiKai_ticketCountText->SetText(QString::number(GetsureiKaiTicket()));
    const auto& event = GetsureiKaiJsonData();
    // Without an event the daily count and the button keep the texts they had.
    if (!event) return;
    getsureiKai_DailyPlayCountText->SetText(QString::number(event->dailyTicket));
    playButton->SetText(event->dailyTicket > 0    ? "対局する"
                        : GetsureiKaiTicket() > 0 ? "チケットで対局"
                                                  : "チケットが必要です");
}

std::optional<EventScreen::Period> GetsureiKaiManager::CurrentPeriod() const {
    const auto& event = GetsureiKaiJsonData();
    if (!event) return std::nullopt;
    return Period{event->startDateTime, event->endDateTime, event->endTime};
}

bool GetsureiKaiManager::CanEnter() const {
    // The base class's check comes first, because the right side dereferences the event data.
    return EventScreen::CanEnter() && (GetsureiKaiJsonData()->dailyTicket > 0 || GetsureiKaiTicket() > 0);
}

void GetsureiKaiManager::GetsureiKaiPlay() {
    if (!CanEnter()) return;
    // Both values are fixed before the request, because the shared event data may have been
    // replaced when the reply comes. Free entries are used up first: a `dailyTicket` of 1 sends
    // `useTicket` as false, 0 sends it as true.
    const int eventId = GetsureiKaiJsonData()->eventId;
    const bool useTicket = GetsureiKaiJsonData()->dailyTicket <= 0;
    SetEntering(true);
    loadingObje->SetActive(true);
    SetGetsureiKaiRank({}, true, useTicket, [self = QPointer(this), eventId, useTicket](const auto& reply) {
        // The ticket goes only once a reply has come, so a failed request takes none from the
        // device's count.
        if (reply && useTicket) AddTickets(-1);
        if (reply) BookEntry(kTournamentRecords, eventId);
        if (self) self->FinishEntry(reply.has_value(), game::MahjongManager::InitializeGetsureiKai);
    });
}

void GetsureiKaiManager::TestEntry() {
    if (!store::Debug().DebugMode) return;
    SetGetsureiKaiRank({}, true, true);
    AddTickets(-1);
}

void GetsureiKaiManager::TestResult() {
    if (!store::Debug().DebugMode) return;
    // Rank 1 makes `top` true in the request; the play time is not named here and keeps its
    // default.
    SetGetsureiKaiRank({.rank = 1, .hora = 2, .hoju = 1, .reach = 1, .battleCount = 4, .tensu = 40000}, false, false);
}

}  // namespace online
