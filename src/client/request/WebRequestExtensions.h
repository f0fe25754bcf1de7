#pragma once

#include <QDateTime>
#include <functional>

#include "client/reply/Codec.h"
#include "client/request/Form.h"
#include "scene/Object.h"

namespace client {

/// Receives a reply, or nothing after any failure. It may run after its caller's screen has gone: capture a QPointer.
template <class Reply>
using Callback = std::function<void(const std::optional<Reply>&)>;

/// The one path to the servers. There is no cancel; `Booking` repeats what books something.
namespace WebRequestExtensions {

/// Hosts the requests, so that they outlive the screen that started them.
class RequestRunner : public scene::Object {};
RequestRunner& Instance();

/// The longest reply that is read, in bytes. The longest that the game shows, a ranking of 10,000 players with the
/// longest names, is 1.5 MB; decoding makes a reply many times bigger in memory.
constexpr qint64 kReplyLimit = 4 << 20;

/// Takes a body, and answers why it is no good reply, or an empty text.
using BodyReader = std::function<QString(const QByteArray&)>;
/// Told whether the request went out: one that was refused before it, as while offline, has booked nothing.
using Finish = std::function<void(bool sent)>;
scene::Routine PostRoutine(QString url, Form form, BodyReader read, Finish finish, int timeout);

/// Posts a form. `success` runs exactly once, in a later frame; a failure is also logged.
/// A `timeout` in seconds counts only above 0. A form with an empty user id, made while a registration is on its way,
/// is sent once that has answered, with the id that it stored; without one, it fails unsent.
template <class Reply = MessagePackObjectBase>
void Post(const QString& url, const Form& form = {}, Callback<Reply> success = {}, int timeout = 0) {
    auto reply = std::make_shared<std::optional<Reply>>();
    auto read = [reply](const QByteArray& body) { return ReadReply(body, *reply); };
    auto finish = [reply, success = std::move(success)](bool) {
        if (success) success(*reply);
    };
    Instance().StartRoutine(PostRoutine(url, form, read, finish, timeout));
}

/// Reads texts as name, value, name, value. Throws std::invalid_argument for an odd number of them.
Form ToForm(const QStringList& pairs);

/// The form is left out of the entry, since it may hold the user id.
void LogWebRequest(const QString& url, int responseCode, const QDateTime& start, const QDateTime& end,
                   const QString& error);

}  // namespace WebRequestExtensions
}  // namespace client
