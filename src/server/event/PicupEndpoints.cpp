#include "client/reply/EventReplies.h"
#include "server/Endpoints.h"
#include "server/frame/Api.h"

// The replay TV. An upload is kept as it was sent: whoever lists it judges whether it can be played.

namespace server {
namespace {

using client::PaifuPicUpDto;
using client::PaifuPicUpJson;

/// Seen marks go by the hand's number, and the built-in hands have theirs below this.
constexpr int kIdBase = 2'000'000;
constexpr int kListLength = 100;
/// Of each user's; nothing reads them again.
constexpr int kKeptWatches = 1000;

enum TableIndex { kHighPoint, kYaku };

client::MessagePackObjectBase InsertPaifu(Request& request) {
    const int user = request.User();
    request.db.Execute("INSERT INTO paifu VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {user, request.now.toString(PaifuPicUpDto::kTimeFormat),
                        request.Text("ver", Limits::kLongestWord), request.Text("description", Limits::kLongestWord),
                        request.Int("han"), request.Text("data", Limits::kLongestRecord), request.Int("platform"),
                        request.Int("point"), request.Text("filterYaku", Limits::kLongestFlags),
                        request.Text("filterYakuman", Limits::kLongestFlags), request.Int("manganType")});
    // Of a user's hands, those that one of the lists below could still show, were the user the only one to upload.
    request.db.Execute(R"(DELETE FROM paifu WHERE user = ?
        AND id NOT IN (SELECT id FROM paifu WHERE user = ? AND mangan_type > 0 ORDER BY id DESC LIMIT ?)
        AND id NOT IN (SELECT id FROM paifu WHERE user = ? AND instr(filter_yaku, '1') > 0 ORDER BY id DESC LIMIT ?))",
                       {user, user, kListLength, user, kListLength});
    return {};
}

PaifuPicUpJson GetPaifuPicUp(Request& request) {
    const bool byYaku = request.Int("tableIndex", kHighPoint, kYaku) == kYaku;
    std::vector<PaifuPicUpDto> hands;
    for (const Row& row : request.db.Query(R"(
            SELECT paifu.id, paifu.app_version, description, han, data, filter_yaku, name, received
            FROM paifu JOIN users ON users.id = user
            WHERE CASE WHEN ? THEN instr(filter_yaku, '1') > 0 ELSE mangan_type > 0 END
            ORDER BY paifu.id DESC LIMIT ?)",
                                           {byYaku, kListLength})) {
        hands.push_back({kIdBase + row.Int(0), row.Text(1), row.Text(2), row.Int(3), row.Text(4), row.Text(5),
                         row.Text(6), row.Text(7)});
    }
    return {{}, client::ToRows(hands)};
}

/// The hand may be a built-in one, which this server does not know.
PaifuPicUpJson InsertTvWatchHistory(Request& request) {
    const int user = request.User();
    request.db.Execute("INSERT INTO tv_watches VALUES (?, ?, ?, ?, ?)",
                       {user, request.now, request.Int("paifuPicupId"), request.Int("platform"),
                        request.Int("tableIndex", kHighPoint, kYaku)});
    KeepNewest(request.db, "tv_watches", user, kKeptWatches);
    return {};
}

}  // namespace

void AddPicupEndpoints(Api& api) {
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS paifu (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, received TEXT,
        app_version TEXT, description TEXT, han INTEGER, data TEXT, platform INTEGER, point INTEGER,
        filter_yaku TEXT, filter_yakuman TEXT, mangan_type INTEGER))");
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS tv_watches (
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, received TEXT,
        paifu_id INTEGER, platform INTEGER, table_index INTEGER))");

    api.Add("/Picup/InsertPaifu", InsertPaifu);
    api.Add("/Picup/GetPaifuPicUp", GetPaifuPicUp);
    api.Add("/Picup/InsertTvWatchHistory", InsertTvWatchHistory);
}

}  // namespace server
