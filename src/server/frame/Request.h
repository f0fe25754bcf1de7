#pragma once

#include <QDateTime>
#include <limits>

#include "client/request/Form.h"
#include "client/user/User.h"
#include "server/frame/Database.h"
#include "server/frame/Limits.h"

namespace server {

/// Thrown to answer with an `error` text. Whatever the request has written is undone.
struct Refusal {
    QString error;
};

/// What an endpoint works with. Asking for a field that is missing or malformed refuses the request.
class Request {
public:
    Request(Database& db, client::Form form, QDateTime now) : db(db), now(std::move(now)), form_(std::move(form)) {}

    bool Has(const QString& name) const;
    QString Text(const QString& name) const;
    /// Refused when longer, in UTF-16 units: one of `Limits`.
    QString Text(const QString& name, qsizetype longest) const;
    int Int(const QString& name, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    qint64 Long(const QString& name) const;
    double Real(const QString& name) const;

    /// The sender's `users.id`. An id of the form that servers issue (`client::User::IsIssuedId`) that it doesn't know
    /// is taken as the player's, with nothing but the defaults and the day in `returned_users`: the server has lost it,
    /// or another server issued it. Any other id that it doesn't know is refused.
    int User(const QString& name = "generateId") const;
    /// The same, but nothing for an empty user id: at the first launch the title asks before registration has ended.
    std::optional<int> UserIfAny(const QString& name = "generateId") const;

    Database& db;
    const QDateTime now;  ///< The device's local time.

private:
    client::Form form_;
};

/// Keeps no more than the newest `count` of the user's rows of `table`, a table named in the code, so that no player
/// can fill the disk.
void KeepNewest(Database& db, const char* table, int user, int count);

/// The length of the ids that `/User/Register` issues, of the first form of `client::User::IsIssuedId`.
inline constexpr int kGenerateIdLength = client::User::kGenerateIdLength;

/// A user id is a credential, so the database holds only this of it.
QByteArray Fingerprint(const QString& generateId);

}  // namespace server
