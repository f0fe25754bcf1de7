#include "client/user/PlayerName.h"
#include "platform/Clock.h"
#include "server/Endpoints.h"
#include "server/event/EventGames.h"
#include "server/event/TicketEndpoints.h"

namespace server {
namespace {

using client::DailyJson;
using client::DailyRankingJson;

enum Item { kTickets = 1, kPieces = 2 };

struct Prize {
    int upToPlace;
    Item item;
    int volume;
};
constexpr Prize kPrizes[] = {{1, kTickets, 2}, {3, kTickets, 1}, {10, kPieces, 5}, {INT_MAX, kPieces, 2}};

/// Ranks those who have won a hand by their best win, the earlier one first.
DailyRankingJson Ranking(Database& db, int eventId, int user) {
    // SQLite takes the bare columns from the row that holds the maximum.
    const std::vector<Row> players = db.Query(R"(SELECT user, name, COUNT(*), MAX(tensu), description, updated
        FROM event_games JOIN users ON users.id = user WHERE kind = ? AND event = ? GROUP BY user
        ORDER BY MAX(tensu) DESC, event_games.id)",
                                              {int{kDaily}, eventId});

    DailyRankingJson reply{.myRankingDto = {{.userId = user}}};
    std::vector<DailyRankingJson::RankingDto> winners;
    for (const Row& player : players) {
        const DailyRankingJson::RankingDto row{
            player.Int(0), 0, player.Text(1), player.Int(2), player.Int(3), player.Text(4), player.Text(5)};
        if (row.bestTensu > 0) winners.push_back(row);
        if (row.userId != user) continue;
        reply.myRankingDto = row;
        reply.myRank = row.bestTensu > 0 ? static_cast<int>(winners.size()) : 0;
    }
    reply.rankingDtoList = client::ToRows(winners);
    return reply;
}

/// Hands over the oldest prize that is due. Each is sent once.
void AddPrize(Request& request, int user, DailyJson& reply) {
    const auto due = request.db.First(R"(SELECT event FROM event_games JOIN events USING (kind)
        WHERE kind = ? AND user = ? AND tensu > 0 AND events.id = event AND first_day < ?
        AND event NOT IN (SELECT event FROM daily_prizes WHERE user = ?) ORDER BY event LIMIT 1)",
                                      {int{kDaily}, user, request.now.date(), user});
    if (!due) return;
    request.db.Execute("INSERT INTO daily_prizes VALUES (?, ?)", {user, due->Int(0)});

    const int place = Ranking(request.db, due->Int(0), user).myRank;
    const Prize& prize = *std::ranges::lower_bound(kPrizes, place, {}, &Prize::upToPlace);
    reply.rewardRank = place;
    reply.rewardItemId = prize.item;
    reply.rewardItemVolume = prize.volume;
    if (prize.item == kPieces) reply.ticketJson = AddPieces(request, prize.volume);
}

DailyJson GetDaily(Request& request) {
    auto reply = Describe<DailyJson>(CurrentEvent(request, kDaily), request.now);
    if (const std::optional<int> user = request.UserIfAny()) AddPrize(request, *user, reply);
    return reply;
}

/// A hand that is played across midnight counts for the day that it was entered on, as the game counts it. The hand's
/// value in words is shown to others beside the player's name, and so keeps to the same rule.
client::MessagePackObjectBase SetDailyRank(Request& request) {
    if (request.Int("startKyoku", 0, 1)) {
        AddEntry(request, kDaily, CurrentEvent(request, kDaily).id, true);
    } else {
        const QString description = request.Text("description", Limits::kLongestWord);
        if (!client::IsFitForAName(description)) {
            throw Refusal{"The description holds a character that others can't be shown."};
        }
        request.db.Execute("UPDATE event_games SET description = ? WHERE id = ?",
                           {description, AddResult(request, kDaily)});
    }
    return {};
}

client::UserDailyJson GetUserDaily(Request& request) {
    const Event event = CurrentEvent(request, kDaily);
    const int eventId = event.id;
    const int user = ProfiledUser(request);
    // Of the day on which the server took a player back, only the device knows every game, so it keeps its count.
    if (request.db.First("SELECT 1 FROM returned_users WHERE user = ? AND day = ?", {user, event.first})) return {};
    auto record = Totals<client::TblUserDailyDto>(request.db, kDaily, user, eventId);
    record.user_id = user;
    record.update_datetime = platform::FormatDate(request.now);
    return {.userDaily = record};
}

DailyRankingJson GetDailyRanking(Request& request) {
    return Ranking(request.db, request.Int("eventId"), request.User());
}

}  // namespace

void AddDailyEndpoints(Api& api) {
    AddEventTables(api);
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS daily_prizes (
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, event INTEGER, PRIMARY KEY (user, event)))");
    api.Add("/Daily/GetDaily", GetDaily);
    api.Add("/Daily/SetDailyRank", SetDailyRank);
    api.Add("/Daily/GetUserDaily", GetUserDaily);
    api.Add("/Daily/GetDailyRanking", GetDailyRanking);
}

}  // namespace server
