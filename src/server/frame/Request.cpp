/*
 * Reads typed fields out of one posted form and ties the request to its account row. The number
 * readers and `User` go through `Text`, so a missing or malformed field ends in a thrown
 * `Refusal`, and an endpoint needs no error path of its own. `User` goes from the id to its
 * fingerprint and on to `users.id`.
 */
#include "server/frame/Request.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>

namespace server {
namespace {

void Require(bool wellFormed, const QString& name) {
    if (!wellFormed) throw Refusal{"The field " + name + " is malformed."};
}

}  // namespace

bool Request::Has(const QString& name) const {
    return std::ranges::count(form_, name, &client::FormField::name) > 0;
}

// Of several fields with the same name, the first counts.
QString Request::Text(const QString& name) const {
    const auto field = std::ranges::find(form_, name, &client::FormField::name);
    if (field == form_.end()) throw Refusal{"The field " + name + " is missing."};
    return field->value.isNull() ? "" : field->value;  // a null text would be stored as NULL
}

QString Request::Text(const QString& name, qsizetype longest) const {
    QString text = Text(name);
    if (text.size() > longest) throw Refusal{"The field " + name + " is too long."};
    return text;
}

// Parsed in 64 bits first: 4294967297 fails the range check here, while a plain cast would turn it
// into 1.
int Request::Int(const QString& name, int min, int max) const {
    const qint64 number = Long(name);
    Require(min <= number && number <= max, name);
    return static_cast<int>(number);
}

qint64 Request::Long(const QString& name) const {
    bool ok = false;
    const qint64 number = Text(name).toLongLong(&ok);
    Require(ok, name);
    return number;
}

double Request::Real(const QString& name) const {
    bool ok = false;
    const double number = Text(name).toDouble(&ok);
    Require(ok && std::isfinite(number), name);
    return number;
}

int Request::User(const QString& name) const {
    const QString id = Text(name);
    const QByteArray fingerprint = Fingerprint(id);
    if (const auto user = db.First("SELECT id FROM users WHERE fingerprint = ?", {fingerprint})) return user->Int(0);
    // An issued id that this server doesn't hold is the player's, come back after the file was lost, or issued by the
    // general server that the configuration names while this one serves the events.
    if (!client::User::IsIssuedId(id)) throw Refusal{"The user is unknown."};
    const int user = db.Execute("INSERT INTO users (fingerprint) VALUES (?)", {fingerprint});
    db.Execute("INSERT INTO returned_users VALUES (?, ?)", {user, now.date()});
    return user;
}

std::optional<int> Request::UserIfAny(const QString& name) const {
    if (!Has(name) || Text(name).isEmpty()) return std::nullopt;
    return User(name);
}

void KeepNewest(Database& db, const char* table, int user, int count) {
    // SQL can't bind a table name, so it is joined into the text and must be a constant. With a
    // count of 20 and 21 rows, the row with the lowest rowid goes.
    const QByteArray statement = QByteArray("DELETE FROM ") + table +
                                 " WHERE user = ? AND rowid NOT IN (SELECT rowid FROM " + table +
                                 " WHERE user = ? ORDER BY rowid DESC LIMIT ?)";
    db.Execute(statement.constData(), {user, user, count});
}

// Look-ups compare this hash with the stored one, so another algorithm or encoding would make the
// known ids look new.
QByteArray Fingerprint(const QString& generateId) {
    return QCryptographicHash::hash(generateId.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace server
