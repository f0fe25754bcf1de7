#include "client/request/Booking.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "client/request/Url.h"
#include "client/user/User.h"
#include "platform/Lasting.h"
#include "platform/Platform.h"

namespace client::Booking {
namespace {

namespace Extensions = WebRequestExtensions;

/// The servers that have echoed an id, by `ServerKey`, and the requests kept for the next start.
constexpr char kKnowingServers[] = "Booking.ServersThatKnowIds";
constexpr char kUnanswered[] = "Booking.Unanswered";
/// Bound what a server that never answers can make the game keep, and send at a start. A title that asks for the
/// daily event while the line is bad would otherwise fill the list with requests of one kind.
constexpr qsizetype kMostKept = 50;
constexpr qsizetype kMostKeptOfAKind = 10;

/// The server of an address, without its group and function: the local server, whose port changes at each start, as
/// one.
QString ServerKey(const QString& url) {
    const QString local = platform::Config().Text(Url::kLocalServerKey);
    if (!local.isEmpty() && url.startsWith(local)) return "local";
    return url.section('/', 0, -3);
}

/// "/Group/Function".
QString PathOf(const QString& url) {
    return "/" + url.section('/', -2);
}

void Remember(const QString& url, bool knows) {
    QStringList servers = platform::Prefs().GetString(kKnowingServers).split(' ', Qt::SkipEmptyParts);
    const QString server = ServerKey(url);
    if (servers.contains(server) == knows) return;
    knows ? void(servers << server) : void(servers.removeAll(server));
    platform::Prefs().SetString(kKnowingServers, servers.join(' '));
}

QJsonArray Kept() {
    return QJsonDocument::fromJson(platform::Prefs().GetString(kUnanswered).toUtf8()).array();
}

void Keep(QJsonArray kept) {
    while (kept.size() > kMostKept) kept.removeFirst();
    platform::Prefs().SetString(kUnanswered, QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
    platform::Prefs().Save();
}

void Forget(const QString& id) {
    QJsonArray kept = Kept();
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        if (kept[i].toObject()["id"].toString() == id) kept.removeAt(i);
    }
    Keep(kept);
}

QString IdOf(const Form& form) {
    const auto field = std::ranges::find(form, QString(kRequestIdField), &FormField::name);
    return field == form.end() ? QString() : field->value;
}

/// One booking and its tries.
struct Tries {
    QString url;
    Form form;
    Extensions::BodyReader read;
    /// Told the outcome of the last try of this run.
    std::function<void(Outcome)> done;
    int repeats = 0;
    bool kept = false;  ///< Is among those for the next start.
};

void Try(const std::shared_ptr<Tries>& tries);

struct Told {
    Outcome last = Outcome::Answered;
};

scene::Routine TryAgain(std::shared_ptr<Tries> tries, double seconds) {
    co_await scene::RealSeconds(seconds);
    Try(tries);
}

void Try(const std::shared_ptr<Tries>& tries) {
    struct Heard {
        bool body = false;
        bool unreadable = false;
    };
    auto heard = std::make_shared<Heard>();
    const QString id = IdOf(tries->form);
    auto read = [tries, heard, id](const QByteArray& body) {
        heard->body = true;
        // The echo goes before the reply is read: after a short reply, as a refusal may be, it would stand where the
        // reply's own fields are due.
        const bool echoed = LastText(body) == id;
        const QString error = tries->read(echoed ? WithoutLast(body) : body);
        heard->unreadable = error.startsWith(kUndecodable);
        if (!heard->unreadable) Remember(tries->url, echoed);
        return error;
    };
    auto finish = [tries, heard, id](bool sent) {
        const bool lost = sent && (!heard->body || heard->unreadable);
        if (!lost) {
            if (tries->kept) Forget(id);
            return tries->done(Outcome::Answered);
        }
        if (!KnowsIds(tries->url)) {
            // Beside the request's own error entry.
            platform::Log("No answer came to a booking at " + PathOf(tries->url) +
                          ", and the server can't be asked again: whether it booked it is unconfirmed.");
            return tries->done(Outcome::Unconfirmed);
        }
        if (tries->repeats < kRepeatsAtOnce) {
            const double seconds = kFirstRepeatSeconds * (1 << tries->repeats++);
            Extensions::Instance().StartRoutine(TryAgain(tries, seconds));
            return;
        }
        if (!tries->kept) {
            QJsonArray kept = Kept();
            const QString path = PathOf(tries->url);
            qsizetype ofTheKind = 0;
            for (const QJsonValue& entry : kept) ofTheKind += entry.toObject()["path"].toString() == path;
            for (qsizetype i = 0; i < kept.size() && ofTheKind >= kMostKeptOfAKind;) {
                if (kept[i].toObject()["path"].toString() != path) {
                    ++i;
                    continue;
                }
                kept.removeAt(i);
                --ofTheKind;
            }
            kept.append(QJsonObject{{"id", id},
                                    {"path", path},
                                    {"server", ServerKey(tries->url)},
                                    {"form", QString::fromLatin1(EncodeForm(tries->form))},
                                    {"day", platform::Now().date().toString(Qt::ISODate)}});
            Keep(kept);
            tries->kept = true;
        }
        tries->done(Outcome::Pending);
    };
    Extensions::Instance().StartRoutine(Extensions::PostRoutine(tries->url, tries->form, read, finish, 0));
}

}  // namespace

bool KnowsIds(const QString& url) {
    return platform::Prefs().GetString(kKnowingServers).split(' ', Qt::SkipEmptyParts).contains(ServerKey(url));
}

Outcome LastOutcome() {
    return platform::Lasting<Told>().last;
}

void detail::Post(const QString& url, Form form, Extensions::BodyReader read, std::function<void()> done) {
    form.emplace_back(kRequestIdField, QUuid::createUuid().toString(QUuid::Id128));
    auto told = [done = std::move(done)](Outcome outcome) {
        platform::Lasting<Told>().last = outcome;
        done();
        platform::Lasting<Told>().last = Outcome::Answered;
    };
    Try(std::make_shared<Tries>(Tries{url, std::move(form), std::move(read), std::move(told)}));
}

void RepeatUnanswered(const QHash<QString, LateAnswer>& late) {
    struct Repeated {
        bool once = false;
    };
    if (std::exchange(platform::Lasting<Repeated>().once, true)) return;
    const QDate today = platform::Now().date();
    for (const QJsonValue& value : Kept()) {
        const QJsonObject entry = value.toObject();
        const QString path = entry["path"].toString();
        const QString id = entry["id"].toString();
        const QDate day = QDate::fromString(entry["day"].toString(), Qt::ISODate);
        if (!day.isValid() || std::abs(day.daysTo(today)) > kDaysKept || !late.contains(path)) {
            platform::LogError("A booking at " + path + " is given up: its answer has not come since " +
                               entry["day"].toString() + ".");
            Forget(id);
            continue;
        }
        const Form form = DecodeForm(entry["form"].toString().toLatin1());
        // After the account was deleted, a repeat would make the server take the player back.
        const auto user = std::ranges::find(form, QString("generateId"), &FormField::name);
        if (user != form.end() && user->value != User::GenerateId()) {
            platform::Log("A booking at " + path + " of an account that is no longer this device's is given up.");
            Forget(id);
            continue;
        }
        const QString url = Url::ForPath(path);
        if (ServerKey(url) != entry["server"].toString() || !KnowsIds(url)) continue;  // another server now

        auto body = std::make_shared<std::optional<QByteArray>>();
        auto read = [body](const QByteArray& bytes) {
            std::optional<MessagePackObjectBase> reply;
            const QString error = ReadReply(bytes, reply);
            if (error.isEmpty()) *body = bytes;
            return error;
        };
        auto tries = std::make_shared<Tries>(Tries{url, form, read, [body, form, apply = late[path]](Outcome outcome) {
                                                       if (outcome == Outcome::Answered && *body) apply(form, **body);
                                                   }});
        tries->repeats = kRepeatsAtOnce;  // it was tried at once in its own run
        tries->kept = true;
        Try(tries);
    }
}

QStringList Unanswered() {
    QStringList paths;
    for (const QJsonValue& value : Kept()) paths << value.toObject()["path"].toString();
    return paths;
}

void ForgetAll() {
    platform::Prefs().DeleteKey(kUnanswered);
}

}  // namespace client::Booking
