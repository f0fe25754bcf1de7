/*
 * Serves the monthly tournament: its description, entries and results, profiles, rankings and the
 * player's change of name. A game is one row of `event_games`, which an entry adds unfinished and
 * a result later fills in. Averages and rankings are computed from these rows at each request, so
 * a new entry shows in them at once.
 */
#include "client/reply/EventReplies.h"
#include "client/user/PlayerName.h"
#include "server/Endpoints.h"
#include "server/event/EventGames.h"

namespace server {
namespace {

using client::GetsureiKaiRankingJson;
using client::UserGetsureiKaiJson;

constexpr int kFreeEntries = 3;
/// The games that qualify a player for the ranking.
constexpr int kKyokuMin = 5;

int FreeEntriesLeft(Request& request, std::optional<int> user) {
    // Entries made with a ticket are not counted, and the day is that of the entry, so the three
    // free ones come back each day. COUNT gives a row even when nothing matches, which is why the
    // result is dereferenced unchecked.
    const Row used =
        *request.db.First("SELECT COUNT(*) FROM event_games WHERE user = ? AND kind = ? AND entry_day = ? AND free",
                          {user.value_or(0), int{kTournament}, request.now.date()});
    return kFreeEntries - used.Int(0);
}

client::GetsureiKaiJson GetGetsureiKai(Request& request) {
    auto reply = Describe<client::GetsureiKaiJson>(CurrentEvent(request, kTournament), request.now);
    reply.dailyTicket = FreeEntriesLeft(request, request.UserIfAny());
    reply.kyokuMin = kKyokuMin;
    return reply;
}

/// Tickets are kept on the device, so the server takes its word for them.
void Enter(Request& request, int eventId) {
    const bool free = !request.Int("useTicket", 0, 1);
    // `CurrentEvent` answers id 0 for a month before the first tournament. Without the first test,
    // a request that names event 0 would match it and be entered.
    if (eventId <= 0 || eventId != CurrentEvent(request, kTournament).id) {
        throw Refusal{"That tournament is not running."};
    }
    if (free && FreeEntriesLeft(request, request.User()) <= 0) throw Refusal{"No free entry is left today."};
    AddEntry(request, kTournament, eventId, free);
}

/// A game that outlasts its month counts for the tournament that it was entered in.
void Finish(Request& request, int eventId) {
    // Finds the same game that `AddResult` will write to, the sender's latest, so the event
    // compared here is the one that gets the result. Whether that game is already finished is left
    // to `AddResult`.
    const auto entered = request.db.First("SELECT event FROM event_games WHERE user = ? AND kind = ? ORDER BY id DESC",
                                          {request.User(), int{kTournament}});
    if (!entered || entered->Int(0) != eventId) throw Refusal{"No entry is waiting in that tournament."};
    AddResult(request, kTournament);
}

client::OneKyokuRankJson SetGetsureiKaiRank(Request& request) {
    const int eventId = request.Int("eventId");
    // Comes before the averages, so that they include the game just entered or finished.
    request.Int("startKyoku", 0, 1) ? Enter(request, eventId) : Finish(request, eventId);

    const int user = request.User();
    // An open game counts in the rank averages as a fourth place, but its points wait for the
    // result. Places 1 and 2 and one open game average (1 + 2 + 4) / 3 = 2.33 in rank, while the
    // points are averaged over two games. Until a game is finished, the average of points is NULL.
    const Row averages = *request.db.First(R"(SELECT AVG(rank), AVG(tensu) FILTER (WHERE finished),
        AVG(rank) FILTER (WHERE user = ?), AVG(tensu) FILTER (WHERE finished AND user = ?)
        FROM event_games WHERE kind = ? AND event = ?)",
                                           {user, user, int{kTournament}, eventId});
    return {.a_rank = averages.Float(0),
            .a_tensu = averages.Float(1),
            .m_rank = averages.Float(2),
            .m_tensu = averages.Float(3)};
}

UserGetsureiKaiJson GetUserGetsureiKai(Request& request) {
    return {.userGetsureiKai = Totals<UserGetsureiKaiJson::TblUserGetsureiKaiDto>(
                request.db, kTournament, ProfiledUser(request), CurrentEvent(request, kTournament).id)};
}

GetsureiKaiRankingJson GetRanking(Request& request) {
    const int user = request.User();
    const int leastGames = request.Int("currentAll", 0, 1) ? 1 : kKyokuMin;
    // The last parameter picks the order. At 1 the total points decide first; at 0 each product is
    // 0, so the lowest average rank decides. Ties go to the player with more games, then to the
    // lower user id, which keeps the order the same from one request to the next.
    const std::vector<Row> players =
        request.db.Query(R"(SELECT user, name, AVG(rank), COUNT(*), SUM(tensu)
        FROM event_games JOIN users ON users.id = user WHERE kind = ? AND event = ? GROUP BY user
        ORDER BY SUM(tensu) * ? DESC, AVG(rank), COUNT(*) DESC, user)",
                         {int{kTournament}, request.Int("eventId"), request.Int("tensu", 0, 1)});

    std::vector<GetsureiKaiRankingJson::RankingDto> ranked;
    GetsureiKaiRankingJson::RankingDto own{.userId = user};
    for (const Row& player : players) {
        GetsureiKaiRankingJson::RankingDto row{.userId = player.Int(0),
                                               .name = player.Text(1),
                                               .rankAverage = player.Float(2),
                                               .kyoku = player.Int(3),
                                               .totalTensu = player.ClampedInt(4)};
        // Places are counted over the listed players only, so one with too few games leaves no
        // gap: if the second of three has played 4 games where 5 are needed, the third gets place
        // 2.
        if (row.kyoku >= leastGames) {
            row.rank = static_cast<int>(ranked.size()) + 1;
            ranked.push_back(row);
        }
        // Copied after the place is set, so that `own` carries it. A sender with too few games
        // still gets their figures, without a place; one with no game in the event keeps the row
        // that holds just the user id.
        if (row.userId == user) own = row;
    }
    return {.rankingDtoList = client::ToRows(ranked), .myRankingDto = own};
}

client::MessagePackObjectBase UpdateUserName(Request& request) {
    const QString name = request.Text("name", Limits::kLongestWord);
    if (!client::IsFitForAName(name)) throw Refusal{"The name holds a character that others can't be shown."};
    request.db.Execute("UPDATE users SET name = IFNULL(?, '') WHERE id = ?", {name, request.User()});
    return {};
}

}  // namespace

void AddTournamentEndpoints(Api& api) {
    // The daily group makes the same call. The tables are created only if they don't exist, so
    // either group may come first.
    AddEventTables(api);
    api.Add("/GetsureiKai/GetGetsureiKai", GetGetsureiKai);
    api.Add("/GetsureiKai/SetGetsureiKaiRank", SetGetsureiKaiRank);
    api.Add("/GetsureiKai/GetUserGetsureiKai", GetUserGetsureiKai);
    api.Add("/GetsureiKai/GetGetsureiKaiRankingFromEventId", GetRanking);
    api.Add("/GetsureiKai/UpdateUserName", UpdateUserName);
}

}  // namespace server
