#include "server/event/EventGames.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace server {
namespace {

/// The first tournament that the app lists and counts as one of its own.
constexpr int kFirstTournamentId = 3;

/// Far beyond any real game.
constexpr int kMostHands = 1000;

/// The most that a player of a game of so many hands can end with above or below the points that each seat starts
/// with: in each hand the largest win, a dealer's double yakuman, with a counter for each hand before it and the three
/// other seats' riichi sticks, or the same paid with a stick of one's own.
constexpr int MostPointsWonOrLost(int hands) {
    constexpr int kLargestWin = 96'000 + 3 * 1'000;
    constexpr int kCounter = 300;
    hands = std::max(hands, 1);
    return hands * (kLargestWin + kCounter * hands);
}
constexpr int kStartingPoints = 27'000;
static_assert(MostPointsWonOrLost(kMostHands) < std::numeric_limits<int>::max() - kStartingPoints);

/// The latest tournament, as "5 2026-03-01", in the device's saved values beside the game's figures of it: a server
/// that has lost its file goes on from there, and so never gives a new month the id of a month whose figures the game
/// keeps.
constexpr char kLatestTournamentKey[] = "LocalServer.LatestTournament";

int MonthsBetween(QDate from, QDate to) {
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

struct Numbered {
    int id;
    QDate first;
};

std::optional<Numbered> LatestTournament(Request& request) {
    if (const auto row = request.db.First("SELECT id, first_day FROM events WHERE kind = ? ORDER BY id DESC LIMIT 1",
                                          {int{kTournament}})) {
        return Numbered{row->Int(0), QDate::fromString(row->Text(1), Qt::ISODate)};
    }
    const QStringList kept = platform::Prefs().GetString(kLatestTournamentKey).split(' ');
    bool number = false;
    const int id = kept.value(0).toInt(&number);
    const QDate first = QDate::fromString(kept.value(1), Qt::ISODate);
    if (!number || id < kFirstTournamentId || !first.isValid()) return std::nullopt;
    return Numbered{id, first};
}

void KeepLatestTournament(const Event& event) {
    platform::Prefs().SetString(kLatestTournamentKey,
                                QString("%1 %2").arg(event.id).arg(event.first.toString(Qt::ISODate)));
}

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
    if (const auto found =
            request.db.First("SELECT id FROM events WHERE kind = ? AND first_day = ?", {int{kind}, first})) {
        const Event event{found->Int(0), first, last};
        if (kind == kTournament) KeepLatestTournament(event);
        return event;
    }

    // A day is numbered by the calendar, so that a server that has lost its file doesn't give an old day's number,
    // under which the game keeps that day's figures, to a new one.
    Event event{kind == kDaily ? static_cast<int>(first.toJulianDay()) : kFirstTournamentId, first, last};
    if (kind == kTournament) {
        if (const std::optional<Numbered> latest = LatestTournament(request)) {
            // A month in which nobody played had its tournament too, so that the game can tell each one's month. So
            // has a month before the latest, which a clock set ahead for one start made: it is not locked out.
            event.id = latest->id + MonthsBetween(latest->first, first);
            if (event.id < kFirstTournamentId) return {0, first, last};
        }
        KeepLatestTournament(event);
    }
    request.db.Execute("INSERT INTO events (kind, id, first_day) VALUES (?, ?, ?)", {int{kind}, event.id, first});
    return event;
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
    const int hands = count("battleCount");
    const int most = MostPointsWonOrLost(hands);
    request.db.Execute(
        R"(UPDATE event_games SET finished = 1, updated = ?, rank = ?, tensu = ?,
        hora = ?, hoju = ?, reach = ?, hands = ? WHERE id = ?)",
        {platform::FormatDate(request.now), request.Int("rank", 1, 4),
         request.Int("tensu", kStartingPoints - most, kStartingPoints + most), count("hora"), count("hoju"),
         count("reach"), hands, game->Int(0)});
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
