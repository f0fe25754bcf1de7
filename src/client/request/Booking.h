#pragma once

#include <QHash>

#include "client/request/WebRequestExtensions.h"

/// Requests whose reply books something on the server, as tickets, an entry or a name: a reply that is lost on its way
/// must not lose what the server booked.
///
/// Each such request carries an id of its own (`kRequestIdField`). A server that knows the field keeps its first answer
/// to an id for 30 days, answers a repeat with it, and appends the id to its replies. Only to a server that has done so
/// is a request repeated: after a reply that never came whole or could not be read, twice in the next seconds, and then
/// at each start, for up to a week, until its answer comes; the answer is then booked on the device as the request's
/// caller would have booked it. A server that has not shown that it knows the field is never asked twice, since it
/// might book twice; the caller hears that the outcome is unconfirmed.
namespace client::Booking {

enum class Outcome {
    Answered,     ///< The server answered, yes or no, or nothing went out.
    Unconfirmed,  ///< It may have booked it, and is not asked again.
    Pending,      ///< It is asked again at the next start.
};
/// The outcome of the booking whose callback runs, which its failure notice may tell.
Outcome LastOutcome();

/// Books a repeat's answer that came at a later start, when the caller has gone: takes the form and the reply's body.
using LateAnswer = std::function<void(const Form& form, const QByteArray& body)>;

/// Whether the server of `url` has shown, by echoing an id, that it knows the field.
bool KnowsIds(const QString& url);

/// How many repeats follow a lost reply at once, and the seconds before the first; each waits twice as long as the
/// last.
inline constexpr int kRepeatsAtOnce = 2;
inline constexpr double kFirstRepeatSeconds = 1;
/// A request whose answer has not come in this time is given up, well within what the server keeps.
inline constexpr int kDaysKept = 7;

namespace detail {
void Post(const QString& url, Form form, WebRequestExtensions::BodyReader read, std::function<void()> done);
}

/// As `WebRequestExtensions::Post`, with the id added, and repeated as above; `success` runs once, after the last try
/// of this run, and may ask for `LastOutcome`.
template <class Reply = MessagePackObjectBase>
void Post(const QString& url, Form form, Callback<Reply> success) {
    auto reply = std::make_shared<std::optional<Reply>>();
    auto read = [reply](const QByteArray& body) {
        reply->reset();
        return ReadReply(body, *reply);
    };
    detail::Post(url, std::move(form), read, [reply, success = std::move(success)] {
        if (success) success(*reply);
    });
}

/// Sends again, once a run, the requests that are kept for the next start. `late` names, by "/Group/Function", what
/// books each answer; an answer that says no books nothing.
void RepeatUnanswered(const QHash<QString, LateAnswer>& late);
/// The requests kept for the next start, as their paths.
QStringList Unanswered();
/// Drops them, as their forms hold the user id, when the account goes.
void ForgetAll();

}  // namespace client::Booking
