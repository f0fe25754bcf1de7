/*
 * Asks the platform for the install referrer, saves it with its click and begin times, and
 * registers it with the server under the given id. Initialize runs the whole chain: a one-use
 * receiver takes the raw answer, StoreAnswer splits and saves it, and only an answer that was
 * accepted goes on to Register. Click, Begin and Query read the saved values, so they need no new
 * request.
 */
#include "services/referrer/InstallReferrer.h"

#include <QUuid>

#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"
#include "scene/Runtime.h"

namespace services {

// Collects the values of a repeated name in one entry, in order of appearance: "a=1,2&b=3&a=4"
// gives a the values 1, 2 and 4, and b the value 3. A part without '=' becomes a value under the
// empty name.
NameValueCollection HttpUtility::ParseQueryString(const QString& query) {
    NameValueCollection collection;
    // The separators are split off before unescaping, so an escaped '&' or '=' inside a value does
    // not cut it.
    for (const QByteArray& part : query.toUtf8().split('&')) {
        const QByteArrayList pieces = part.split('=');
        const bool named = pieces.size() > 1;
        const QString name = named ? client::Unescape(pieces[0]) : QString();
        auto entry = std::ranges::find(collection, name, &NameValueCollection::value_type::first);
        QStringList& values =
            entry != collection.end() ? entry->second : collection.emplaceBack(name, QStringList()).second;
        values += client::Unescape(pieces[named ? 1 : 0]).split(',');
    }
    return collection;
}

InstallReferrerReceiver* InstallReferrerReceiver::Create(const QString& name, Receiver onReceive) {
    auto* receiver = scene::Runtime::Current().KeptRoot().Add<InstallReferrerReceiver>();
    receiver->setObjectName(name);
    receiver->onReceive_ = std::move(onReceive);
    return receiver;
}

void InstallReferrerReceiver::OnReceive(const QString& message) {
    if (!onReceive_) return;
    // The callback is taken out before it runs, so a second message, even one that arrives during
    // the call, finds none and is dropped.
    std::exchange(onReceive_, {})(message);
    Destroy();
}

namespace InstallReferrer {
namespace {

using SavedText = store::Saved<QString>;
constexpr SavedText kClick{"2ab85c7d1f30469e9c64e0b7a3d8f215", "", store::Write::WithNextSave};
constexpr SavedText kBegin{"f06d3e81c7a24b59b1e8429d5c6a7f03", "", store::Write::WithNextSave};
constexpr SavedText kQuery{"95b7a2e6d48c41f0837dc1f5e02b9a6c", "", store::Write::WithNextSave};

bool StoreTime(const SavedText& place, const QString& text) {
    bool ok = false;
    const qint64 time = text.toLongLong(&ok);
    // Text that is not a whole number leaves the earlier time in place.
    if (ok) place.Set(QString::number(time));
    return ok;
}

/// The times are the last two parts, since the referrer may itself hold commas.
bool StoreAnswer(const QString& answer) {
    if (answer.count(',') < 2) return false;
    // Counting from the end, "a,b,100,200" gives the referrer "a,b", the click time 100 and the
    // begin time 200.
    const QString referrer = answer.section(',', 0, -3);
    Referrer.Set(referrer);
    if (!StoreTime(kClick, answer.section(',', -2, -2)) || !StoreTime(kBegin, answer.section(',', -1))) return false;
    if (referrer.isEmpty()) return true;

    // A bare word such as "organic" parses to a nameless value only. It is kept as the referrer
    // but not as a query.
    const auto isNamed = [](const auto& entry) { return !entry.first.isEmpty(); };
    kQuery.Set(std::ranges::any_of(HttpUtility::ParseQueryString(referrer), isNamed) ? referrer : "");
    return true;
}

}  // namespace

qint64 Click() {
    return kClick().toLongLong();
}

qint64 Begin() {
    return kBegin().toLongLong();
}

std::optional<NameValueCollection> Query() {
    return kQuery().isEmpty() ? std::nullopt : std::optional(HttpUtility::ParseQueryString(kQuery()));
}

void Initialize(const QString& generate_id) {
    GetReferrer([generate_id](const QString& referrer, qint64 click, qint64 begin, const auto&) {
        Register(generate_id, referrer, click, begin);
    });
}

void GetReferrer(Found found) {
    // A lambda with one text argument selects the overload that delivers the raw answer. The
    // caller then receives the values as saved, and hears nothing if the answer was not accepted.
    GetReferrer([found = std::move(found)](const QString& answer) {
        if (StoreAnswer(answer)) found(Referrer(), Click(), Begin(), Query());
    });
}

void GetReferrer(InstallReferrerReceiver::Receiver onReceive) {
    const QString name = "InstallReferrerReceiver_" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The receiver destroys itself after its first message, so the platform's callback must be
    // able to notice that it has gone.
    const QPointer receiver = InstallReferrerReceiver::Create(name, std::move(onReceive));
    try {
        platform::Platform::Current().attribution->GetReferrer([receiver](const QString& message) {
            if (receiver) receiver->OnReceive(message);
        });
    } catch (const std::exception& error) {
        platform::Log(QString("KS.InstallReferrer.GetReferrer : ") + error.what());
    }
}

void Register(const QString& generate_id, const QString& referrer, qint64 click, qint64 begin) {
    using namespace client;
    if (generate_id.isEmpty()) return;
    const Form form{{"generate_id", generate_id}, {"referrer", referrer}, {"click", click}, {"begin", begin}};
    WebRequestExtensions::Post<MessagePackObjectBase>(Url::InstallReferrer("Register"), form, [](const auto& reply) {
        if (!reply) return platform::LogError("通信失敗");
        // Set only once the server has replied, so a failed request leaves the mark as it was.
        IsRegistered.Set(true);
        platform::Log("リファラ登録成功");
    });
}

}  // namespace InstallReferrer
}  // namespace services
