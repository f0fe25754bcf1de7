/*
 * Stores the reports that devices post, as rows that belong to the sender's account. The handlers
 * whose tables grow resolve the user first, insert, and then trim that user's rows with
 * `KeepNewest`. A malformed field throws on the way, which undoes whatever the request has
 * written. `AddReportEndpoints` registers the tables and ties the paths to their handlers.
 */
#include "server/Endpoints.h"
#include "server/frame/Api.h"

// What devices report: checked, and kept with the account that sent it.

namespace server {
namespace {

using client::MessagePackObjectBase;

/// What is kept of each user. Nothing here is shown again, so only enough to tell what happened lately.
constexpr int kKeptHandResults = 1000;
constexpr int kKeptReports = 20;
constexpr int kKeptFeedback = 20;

// The values go in by position, so their order must match the columns of `hand_results` as created
// below. The ranges are inclusive: a rank of 4 is stored, while 5 refuses the request.
MessagePackObjectBase InsertKyokuResult(Request& request) {
    const int user = request.User();
    request.db.Execute("INSERT INTO hand_results VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {user, request.now, request.Text("data", Limits::kLongestRecord),
                        request.Text("resultType", Limits::kLongestWord), request.Int("vertical", 0, 1),
                        request.Int("rank", 0, 4), request.Int("battleType", -2, 1), request.Real("cpuLevelAvarage")});
    // Trimmed after the insert, so that the new row counts: the 1,001st pushes out the user's
    // oldest.
    KeepNewest(request.db, "hand_results", user, kKeptHandResults);
    return {};
}

MessagePackObjectBase InsertDefectReport(Request& request) {
    const int user = request.User();
    request.db.Execute("INSERT INTO defect_reports VALUES (?, ?, ?, ?, ?)",
                       {user, request.now, request.Text("ver"), request.Text("description"), request.Text("data")});
    KeepNewest(request.db, "defect_reports", user, kKeptReports);
    return {};
}

client::FeedBackJson SendFeedBack(Request& request) {
    const int user = request.User("generate_id");
    request.db.Execute("INSERT INTO feedback VALUES (?, ?, ?, ?, ?)",
                       {user, request.now, request.Int("type"), request.Text("comment"), request.Text("app_ver")});
    KeepNewest(request.db, "feedback", user, kKeptFeedback);
    return {.result = 1};
}

// `user` is the primary key of this table, so a second referrer replaces the first and there is
// nothing to trim.
MessagePackObjectBase RegisterReferrer(Request& request) {
    request.db.Execute(
        "INSERT OR REPLACE INTO referrers VALUES (?, ?, ?, ?)",
        {request.User("generate_id"), request.Text("referrer"), request.Long("click"), request.Long("begin")});
    return {};
}

/// The id comes without an account, so no deletion could find it again: it is acknowledged and not kept.
MessagePackObjectBase InsertAdvertisingId(Request& request) {
    // `Text` has already refused a field that is missing; this catches one that is sent blank.
    if (request.Text("advertisingId").isEmpty()) throw Refusal{"The advertising id is empty."};
    return {};
}

}  // namespace

void AddReportEndpoints(Api& api) {
    // The cascade removes a user's rows when `AccountDeletion` deletes the account. SQLite acts on
    // it only while foreign keys are enforced on the connection.
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS hand_results (
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, received TEXT,
        data TEXT, result_type TEXT, vertical INTEGER, rank INTEGER, battle_type INTEGER, cpu_level REAL))");
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS defect_reports (
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, received TEXT,
        app_version TEXT, description TEXT, data TEXT))");
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS feedback (
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, received TEXT,
        type INTEGER, comment TEXT, app_version TEXT))");
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS referrers (
        user INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        referrer TEXT, click_time INTEGER, begin_time INTEGER))");

    api.Add("/History/InsertKyokuResultNewNew", InsertKyokuResult);
    api.Add("/History/InsertDefectReport", InsertDefectReport);
    api.Add("/FeedBack/Send", SendFeedBack);
    api.Add("/InstallReferrer/Register", RegisterReferrer);
    api.Add("/Ad/InsertAdvertisingId", InsertAdvertisingId);
}

}  // namespace server
