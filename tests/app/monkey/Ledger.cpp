/*
 * Works out from requests, replies and login bonuses what the app's saved numbers should be, and
 * fails an audit when they differ. See and Hear feed the books between audits, and Audit compares
 * them with the store and then takes the present values as its new starting point. An audit thus
 * judges only what has changed since the one before. Where the books cannot know the truth, after
 * garbled replies or outside changes, they take the app's word or wait for a new hand.
 */
#include "app/monkey/Ledger.h"

#include "client/remote/RemoteSettings.h"
#include "client/reply/Codec.h"
#include "client/request/Form.h"
#include "online/daily/DailyRewardManager.h"
#include "online/record/RecordGrapthData.h"
#include "scene/Runtime.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"

namespace {

using game::MahjongManager;
using store::RecordData::GetKey;
using enum store::RecordType;

/// Above this a number has been damaged, and may be stuck at its limit. Counters are read without a sign.
constexpr qint64 kPlausible = 100'000;

// Each finished game adds one to one of the four places, so the sum rises by one whoever wins.
qint64 PlacesTaken() {
    qint64 sum = 0;
    for (int place = 0; place < 4; ++place) sum += quint32(store::RecordData::GetKeyOption(userRank1Count, place));
    return sum;
}

template <class Reply>
std::optional<Reply> ReplyOf(const FickleNetwork::Exchange& exchange) {
    std::optional<Reply> reply;
    client::ReadReply(exchange.response->body, reply);
    return reply;
}

int TicketsGained(const FickleNetwork::Exchange& exchange) {
    const QString function = exchange.Function();
    if (function == "GetTicket") return ReplyOf<client::TicketJson>(exchange).value_or(client::TicketJson{}).ticket;
    if (function == "GetDaily") {
        const auto daily = ReplyOf<client::DailyJson>(exchange).value_or(client::DailyJson{});
        if (daily.rewardItemId == online::kTicketReward) return daily.rewardItemVolume;
        return daily.ticketJson ? daily.ticketJson->ticket : 0;
    }
    // A ticket is spent only if the request offered one and its reply can be read. A lost or
    // unreadable reply counts as 0.
    const bool paid = function == "SetGetsureiKaiRank" && exchange.request.body.contains("useTicket=1");
    return paid && ReplyOf<client::OneKyokuRankJson>(exchange) ? -1 : 0;
}

/// The user can delete the records on these.
bool OnAScreenThatResets() {
    const scene::SceneName screen = scene::Runtime::Current().ActiveScene();
    return screen == scene::SceneName::Record || screen == scene::SceneName::RecordGrapth;
}

}  // namespace

void Ledger::Reopen() {
    tickets_.reset();
    readings_.clear();
    // AuditResults lifts this once it meets a new wall outside a resumed game. A resumed hand
    // leaves it set, as it may have been counted already.
    handIsDoubtful_ = true;
}

void Ledger::See(const platform::HttpRequest& request) {
    // Counted on sending, so a result whose answer gets lost still counts as posted.
    resultsPosted_ += request.body.contains("startKyoku=0");
}

void Ledger::Hear(const FickleNetwork::Exchange& exchange) {
    if (exchange.Function() == "AccountDeletion") Reopen();
    // Nobody can tell what the app made of a garbled reply, so the next audit adopts whatever
    // number is held.
    if (exchange.garbled) tickets_.reset();
    if (tickets_) tickets_ = std::max<qint64>(0, *tickets_ + TicketsGained(exchange));
}

testing::AssertionResult Ledger::Audit(const MahjongManager* table) {
    const testing::AssertionResult tickets = AuditTickets();
    return tickets ? AuditResults(table) : tickets;
}

testing::AssertionResult Ledger::AuditTickets() {
    const int bonusDay = std::exchange(bonusDay_, store::SaveData::LoginBonusProgress());
    if (tickets_ && bonusDay != bonusDay_) {
        const auto& days = client::Remote().mstLoginBonus;
        // The bonus is paid for the day just left, not the one reached. With 5 tickets in the
        // books, a step from day 3 to day 4 looks up day 3, and if its volume is 2, then 7 must be
        // held.
        const auto day = std::ranges::find(days, bonusDay, &client::LoginBonusDto::id);
        if (day == days.end()) return testing::AssertionFailure() << "the login bonus has left day " << bonusDay;
        *tickets_ += std::max(day->volume, 0);
    }
    const int held = store::SaveData::GetsureiKaiTicket();
    if (tickets_ && *tickets_ < kPlausible && held != *tickets_) {
        return testing::AssertionFailure() << held << " tickets are held in place of " << *tickets_;
    }
    // A negative number is no basis for later sums, so the books stay empty until a sound one is
    // read.
    tickets_ = held >= 0 ? std::optional(held) : std::nullopt;
    return testing::AssertionSuccess();
}

testing::AssertionResult Ledger::AuditResults(const MahjongManager* table) {
    const bool live = table && table->CurrentPlayer() && !MahjongManager::IsReplay();
    const Hand& wall = game::ReproductionManager::Data().startYamaHaiOriginalIDList;
    // An empty wall is no new hand: the last one stays in hand_ and keeps its credits.
    if (live && !wall.empty() && std::exchange(hand_, wall) != wall) {
        credited_.clear();
        handIsDoubtful_ &= MahjongManager::State().RestartHalfwayMode;
    }
    const bool handOver = live && table->kyokuEnd;
    const bool gameOver = live && table->shukyoku;
    const bool isEvent = MahjongManager::State().GetsureiKaiMode || MahjongManager::State().DailyGameMode;
    // Each goes up by one, once it is due.
    const std::tuple<const char*, qint64, bool> counters[] = {
        {"hands", quint32(GetKey(kyokuCount)), handOver},
        {"places", PlacesTaken(), gameOver},
        {"games on the graph", online::RecordGrapthData::GetAllData().size(), gameOver},
        {"results posted", resultsPosted_, gameOver && isEvent},
    };
    for (const auto& [name, now, due] : counters) {
        // The first reading is entered as its own predecessor and gives a gain of 0. After that, a
        // reading of 7 followed by 8 gives 1.
        const qint64 gain = now - std::exchange(readings_.try_emplace(name, now).first->second, now);
        // The reading of 0 has been stored by now, so counting goes on from there after a reset.
        if (now == 0 && OnAScreenThatResets()) continue;
        // Here now - gain is the previous reading. A fall from a damaged value to a plausible one
        // says nothing about this hand, so its audit is dropped.
        handIsDoubtful_ |= now - gain > kPlausible && now <= kPlausible;
        if (handIsDoubtful_ || now > kPlausible) continue;

        const qint64 credited = credited_[name] += gain;
        // A hand may be settled a few frames before it is counted, and a resumed one is counted before it is settled.
        const bool overdue = due && (table->nextKyokuButtons->IsActive() || table->shukyoku);
        // Four things fail: a change before the hand or game is over, a fall, a second count for
        // the same hand, and no count once the table has moved on. Without a live table nothing is
        // due, so there any change fails.
        if ((gain != 0 && !due) || gain < 0 || credited > 1 || (overdue && credited == 0)) {
            return testing::AssertionFailure() << "the " << name << " have changed by " << gain << " to " << now
                                               << ", and by " << credited << " in all for the latest hand";
        }
    }
    return testing::AssertionSuccess();
}
