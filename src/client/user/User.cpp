/*
 * Keeps the user's id in two places and obtains it from the server. The saved values are asked
 * first, and the file is the fallback from which they are filled again. `Register` counts itself
 * as under way until its answer has come, and `PostRoutine` watches that count to hold back forms
 * whose id is still empty. The deletion mark cuts off the fallback, so that it can't bring back an
 * id from the file.
 */
#include "client/user/User.h"

#include <QRegularExpression>
#include <algorithm>

#include "client/request/Url.h"
#include "client/user/FileExtensions.h"
#include "platform/Files.h"
#include "platform/Lasting.h"
#include "platform/Platform.h"

namespace client {
namespace {

using platform::Prefs;

constexpr char kStoreName[] = "KeyValueStore";

// Tells the log whether there is an id, never the id itself.
void LogPresence(const QString& id, const QString& place) {
    platform::Log((id.isEmpty() ? "GenerateId Write Failure : " : "GenerateId Write Success : ") + place);
}

bool IsHexDigit(QChar c) {
    return ('0' <= c && c <= '9') || ('a' <= c && c <= 'f') || ('A' <= c && c <= 'F');
}

/// Its text is not logged, since it may hold an id after all.
void SetAsideIdFile() {
    const QString path = FileExtensions::FullPath(User::GenerateIdFilePath);
    const std::optional<QString> aside = platform::SetAside(path);
    platform::LogError(QString("The id file %1 holds no id; the game goes on without it. %2")
                           .arg(path, aside ? "The file is kept as " + *aside : QString("It can't be moved.")));
}

// A count and not a flag: with two registrations under way it goes 2, 1, 0, and `IsRegistering`
// stays true until the last has answered.
struct Registrations {
    int underWay = 0;
};

int& UnderWay() {
    return platform::Lasting<Registrations>().underWay;
}

void Store(const QString& id) {
    Prefs().SetString(User::GenerateIdKey, id);
    Prefs().Save();
}

}  // namespace

QString User::GenerateId() {
    QString id = Prefs().GetString(GenerateIdKey);
    LogPresence(id, kStoreName);
    // While the mark is set, the file may still hold the id of an account that is gone.
    if (!id.isEmpty() || DeletionMark::IsRequested()) return id;

    const QString text = FileExtensions::ReadTextFile(GenerateIdFilePath);
    id = ReadId(text);
    // A blank file, as `Reset` leaves it, is no damage and stays in place; other text without an
    // id is moved away.
    if (id.isEmpty() && !text.trimmed().isEmpty()) SetAsideIdFile();
    if (!id.isEmpty()) {
        platform::Log(QString("GenerateId Read : ") + GenerateIdFilePath);
        // Copied to the saved values, so that the next call finds the id there and does not open
        // the file.
        Store(id);
    }
    return id;
}

void User::SetGenerateId(const QString& id) {
    const bool written = FileExtensions::WriteTextFile(GenerateIdFilePath, id);
    // Reads the file back instead of trusting the write's result alone. A failed write does not
    // stop the id from going to the saved values below.
    LogPresence(written ? FileExtensions::ReadTextFile(GenerateIdFilePath) : QString(), GenerateIdFilePath);
    Store(id);
    LogPresence(Prefs().GetString(GenerateIdKey), kStoreName);
}

QString User::Conceal(QString text) {
    const QString id = Prefs().GetString(GenerateIdKey);
    // The check for an empty id is needed: replacing an empty text would insert "***" between all
    // the characters.
    return id.isEmpty() ? text : text.replace(id, "***");
}

QString User::ReadId(const QString& text) {
    const QString id = text.trimmed();
    // The range from '!' to '~' leaves out the space, so "abc" passes and "ab cd" gives an empty
    // text. An empty text passes too and comes back empty.
    if (!std::ranges::all_of(id, [](QChar c) { return '!' <= c && c <= '~'; })) return {};
    const bool hex = id.size() == kGenerateIdLength && std::ranges::all_of(id, IsHexDigit);
    // Case is folded for 32 hexadecimal digits alone; in an id of another form it may matter, so
    // that one is returned as written.
    return hex ? id.toLower() : id;
}

bool User::IsIssuedId(const QString& text) {
    // Anchored, so that no line break may follow, as "$" would let it.
    static const QRegularExpression kIssued(QRegularExpression::anchoredPattern(
        "[0-9a-f]{32}|[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    return kIssued.match(text).hasMatch();
}

void User::Register(Callback<UserJson> result) {
    const auto& device = platform::ThisDevice();
    const Form form{{"language", device.language}, {"appVer", device.version}, {"model", device.model}};
    // Raised before the post, so that a form made from now on waits. The registration's own form
    // has no id field, and so does not wait for itself.
    ++UnderWay();
    WebRequestExtensions::Post<UserJson>(Url::User("Register"), form, [result](const auto& reply) {
        // Runs after a failure too, since `Post` calls back in either case; otherwise the count
        // would stay up and waiting requests would never go on.
        --UnderWay();
        if (reply && reply->user) SetGenerateId(reply->user->generateId);
        if (result) result(reply);
    });
}

bool User::IsRegistering() {
    return UnderWay() > 0;
}

void User::Login(Callback<UserJson> result) {
    const auto& device = platform::ThisDevice();
    // The id may be empty here while a registration is under way; `PostRoutine` then fills it in
    // before sending.
    const Form form{{"generateId", GenerateId()}, {"appVer", device.version}, {"model", device.model}};
    WebRequestExtensions::Post<UserJson>(Url::User("Login"), form, std::move(result));
}

// Leaves the saved value alone, which `GenerateId` still returns for as long as it is there.
bool User::Reset() {
    return FileExtensions::WriteTextFile(GenerateIdFilePath, {});
}

bool DeletionMark::IsRequested() {
    return Prefs().GetFlag(IsRequestedKey);
}

void DeletionMark::SetIsRequested(bool requested) {
    Prefs().SetFlag(IsRequestedKey, requested);
    Prefs().Save();
}

}  // namespace client
