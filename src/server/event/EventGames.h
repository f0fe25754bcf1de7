#pragma once

#include "client/reply/Wire.h"
#include "server/frame/Api.h"

/// What the tournament and the daily event share: a calendar of events, and one row for each game entered.
namespace server {

/// Stored as these numbers.
enum EventKind { kTournament = 0, kDaily = 1 };

struct Event {
    int id = 0;
    QDate first;
    QDate last;
};

void AddEventTables(Api& api);

/// This month's or this day's event, which gets its id when it is first asked for: a day its Julian day number, and a
/// month the latest tournament's id and one more for each month after it, or one less for each month before it. The
/// device keeps the latest tournament too, so that a server that has lost its file goes on from there. The first
/// tournament is 3; a month before it has none, id 0.
Event CurrentEvent(Request& request, EventKind kind);

/// Writes an event into either kind's "current event" reply.
template <class Reply>
Reply Describe(const Event& event, const QDateTime& now) {
    Reply reply;
    reply.eventId = event.id;
    reply.restTime = std::chrono::milliseconds(now.msecsTo(event.last.addDays(1).startOfDay()));
    reply.startDateTime = event.first.toString("yyyy/MM/dd") + " 0:00";
    reply.endDateTime = event.last.toString("yyyy/MM/dd") + " 23:59";
    return reply;
}

/// A game counts as a fourth place from its entry until its result arrives.
void AddEntry(Request& request, EventKind kind, int eventId, bool free);
/// Writes the request's result into the sender's latest game, which stays in the event that it was entered in, and
/// answers that game's id. Refuses when the game has had its result.
int AddResult(Request& request, EventKind kind);

/// The player that a profile request names: -1 stands for the sender.
int ProfiledUser(const Request& request);

/// A player's profile. `rank` and `kyoku` count the games of `eventId`; so do a daily profile's totals, while a
/// tournament's count all games. A total beyond what the reply's int holds is given as the nearest that it holds.
template <class Record>
Record Totals(Database& db, EventKind kind, int user, int eventId) {
    const Row sums = *db.First(R"(SELECT SUM(rank * (event = ?)), SUM(event = ?), COUNT(*), SUM(tensu), SUM(rank = 1),
        SUM(rank = 2), SUM(hora), SUM(hoju), SUM(reach), SUM(hands)
        FROM event_games WHERE kind = ? AND user = ? AND (event = ? OR ?))",
                               {eventId, eventId, int{kind}, user, eventId, kind == kTournament});
    Record record;
    int column = 0;
    for (int* field : {&record.rank, &record.kyoku, &record.total_kyoku, &record.total_tensu, &record.total_top,
                       &record.total_second, &record.total_hora, &record.total_hoju, &record.total_reach,
                       &record.total_battle_count}) {
        *field = sums.ClampedInt(column++);
    }
    return record;
}

}  // namespace server
