/*
 * Creates, updates and deletes the accounts that the rows of other tables refer to. `Register`
 * hands out a random id and stores its fingerprint; the later calls send that id back, and
 * `Request::User` finds the row by it.
 */
#include <QRandomGenerator>
#include <array>

#include "server/Endpoints.h"
#include "server/frame/Api.h"

namespace server {
namespace {

using client::MessagePackObjectBase;
using client::UserDto;
using client::UserJson;

/// From the system's source, never from the game's seeded one.
QString NewGenerateId() {
    // A word of 32 bits gives 8 hexadecimal digits, so a length of 32 would take 4 words. The
    // length must be a multiple of 8.
    std::array<quint32, kGenerateIdLength / 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

// The id can't be worked out from the stored fingerprint, so the device must keep what this reply
// gives it.
UserJson Register(Request& request) {
    const QString id = NewGenerateId();
    request.db.Execute("INSERT INTO users (fingerprint, language, app_version, model) VALUES (?, ?, ?, ?)",
                       {Fingerprint(id), request.Text("language"), request.Text("appVer"), request.Text("model")});
    return {.user = UserDto{id}};
}

UserJson Login(Request& request) {
    request.db.Execute("UPDATE users SET app_version = ?, model = ? WHERE id = ?",
                       {request.Text("appVer"), request.Text("model"), request.User()});
    return {.user = UserDto{request.Text("generateId")}};
}

MessagePackObjectBase UpdateTutorialProgress(Request& request) {
    request.db.Execute("UPDATE users SET tutorial_progress = ? WHERE id = ?",
                       {request.Int("progress", 0), request.User()});
    return {};
}

// `User` runs before the delete, so an issued id whose account is already gone gets a new row,
// which is then deleted: a repeated request succeeds too.
MessagePackObjectBase AccountDeletion(Request& request) {
    request.db.Execute("DELETE FROM users WHERE id = ?", {request.User()});
    return {};
}

}  // namespace

void AddUserEndpoints(Api& api) {
    // `AUTOINCREMENT` keeps SQLite from giving a deleted account's number to a new one.
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        fingerprint BLOB NOT NULL UNIQUE,
        name TEXT NOT NULL DEFAULT '',
        language TEXT, app_version TEXT, model TEXT,
        tutorial_progress INTEGER NOT NULL DEFAULT 0))");
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS returned_users (
        user INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE, day TEXT NOT NULL))");

    api.Add("/User/Register", Register);
    api.Add("/User/Login", Login);
    api.Add("/User/UpdateTutorialProgress", UpdateTutorialProgress);
    api.Add("/User/AccountDeletion", AccountDeletion);
}

}  // namespace server
