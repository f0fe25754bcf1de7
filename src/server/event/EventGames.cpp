#include "server/event/EventGames.h"

#include "platform/Clock.h"

namespace server {
namespace {

/// The first tournament for which the app posts points.
constexpr int kFirstTournamentId = 6;
constexpr int kFirstDailyId = 1;

// Far beyond any real game, and small enough to be summed.
constexpr int kMostHands = 1000;
constexpr int kMostPoints = 10'000'000;

}  // namespace

void AddEventTables(Api& api) {
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS events (
        kind INTEGER, id INTEGER, first_day TEXT NOT NULL, PRIMARY KEY (kind, id), UNIQUE (kind, first_day)))");
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS event_games (
        id INTEGER PRIMARY KEY, user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        kind INTEGER NOT NULL, event INTEGER NOT NULL, entry_day TEXT NOT NULL, free INTEGER NOT NULL,
        updated TEXT NOT NULL, finished INTEGER DEFAULT 0, rank INTEGER DEFAULT 4, tensu INTEGER DEFAULT 0,
        hora INTEGER DEFAULT 0, hoju INTEGER DEFAULT 0, reach INTEGER DEFAULT 0, hands INTEGER DEFAULT 0,
        description TEXT DEFAULT ''))");
    api.AddTable("CREATE INDEX IF NOT EXISTS games_by_event ON event_games (kind, event, user)");
    api.AddTable("CREATE INDEX IF NOT EXISTS games_by_user ON event_games (user, kind)");
}

Event CurrentEvent(Request& request, EventKind kind) {
    const QDate today = request.now.date();
    const QDate first = kind == kDaily ? today : today.addDays(1 - today.day());
    const QDate last = kind == kDaily ? today : first.addMonths(1).addDays(-1);
    const int firstId = kind == kDaily ? kFirstDailyId : kFirstTournamentId;

    request.db.Execute("INSERT OR IGNORE INTO events SELECT ?, IFNULL(MAX(id) + 1, ?), ? FROM events WHERE kind = ?",
                       {int{kind}, firstId, first, int{kind}});
    const auto found = request.db.First("SELECT id FROM events WHERE kind = ? AND first_day = ?", {int{kind}, first});
    return {found->Int(0), first, last};
}

void AddEntry(Request& request, EventKind kind, int eventId, bool free) {
    request.db.Execute(
        "INSERT INTO event_games (user, kind, event, entry_day, free, updated) VALUES (?, ?, ?, ?, ?, ?)",
        {request.User(), int{kind}, eventId, request.now.date(), free, platform::FormatDate(request.now)});
}

int AddResult(Request& request, EventKind kind) {
    const auto game =
        request.db.First("SELECT id, finished FROM event_games WHERE user = ? AND kind = ? ORDER BY id DESC LIMIT 1",
                         {request.User(), int{kind}});
    if (!game || game->Int(1)) throw Refusal{"No entry is waiting for a result."};

    const auto count = [&](const char* field) { return request.Int(field, 0, kMostHands); };
    request.db.Execute(
        R"(UPDATE event_games SET finished = 1, updated = ?, rank = ?, tensu = ?,
        hora = ?, hoju = ?, reach = ?, hands = ? WHERE id = ?)",
        {platform::FormatDate(request.now), request.Int("rank", 1, 4), request.Int("tensu", -kMostPoints, kMostPoints),
         count("hora"), count("hoju"), count("reach"), count("battleCount"), game->Int(0)});
    return game->Int(0);
}

int ProfiledUser(const Request& request) {
    const int sender = request.User();
    const int user = request.Int("userId");
    if (user == -1) return sender;
    if (!request.db.First("SELECT 1 FROM users WHERE id = ?", {user})) throw Refusal{"There is no such player."};
    return user;
}

}  // namespace server
