#include "server/Endpoints.h"
#include "server/frame/Api.h"

// What devices report: checked, and kept with the account that sent it.

namespace server {
namespace {

using client::MessagePackObjectBase;

MessagePackObjectBase InsertKyokuResult(Request& request) {
    request.db.Execute(
        "INSERT INTO hand_results VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {request.User(), request.now, request.Text("data"), request.Text("resultType"), request.Int("vertical", 0, 1),
         request.Int("rank", 0, 4), request.Int("battleType", -2, 1), request.Real("cpuLevelAvarage")});
    return {};
}

MessagePackObjectBase InsertDefectReport(Request& request) {
    request.db.Execute(
        "INSERT INTO defect_reports VALUES (?, ?, ?, ?, ?)",
        {request.User(), request.now, request.Text("ver"), request.Text("description"), request.Text("data")});
    return {};
}

client::FeedBackJson SendFeedBack(Request& request) {
    request.db.Execute("INSERT INTO feedback VALUES (?, ?, ?, ?, ?)",
                       {request.User("generate_id"), request.now, request.Int("type"), request.Text("comment"),
                        request.Text("app_ver")});
    return {.result = 1};
}

MessagePackObjectBase RegisterReferrer(Request& request) {
    request.db.Execute(
        "INSERT OR REPLACE INTO referrers VALUES (?, ?, ?, ?)",
        {request.User("generate_id"), request.Text("referrer"), request.Long("click"), request.Long("begin")});
    return {};
}

/// The id comes without an account, so no deletion could find it again: it is acknowledged and not kept.
MessagePackObjectBase InsertAdvertisingId(Request& request) {
    if (request.Text("advertisingId").isEmpty()) throw Refusal{"The advertising id is empty."};
    return {};
}

}  // namespace

void AddReportEndpoints(Api& api) {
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
