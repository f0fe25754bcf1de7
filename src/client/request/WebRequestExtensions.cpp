/*
 * Carries one form to a server in a routine spread over frames, and hands the outcome to the
 * caller's functions. A request goes through the wait for a running registration, the checks that
 * may refuse it, the sending and the reading of the body, and the first error met on that way is
 * the one logged. Both branches end in `finish`, at least one frame after the routine began.
 * `User` supplies the id and hides it again in logged errors.
 */
#include "client/request/WebRequestExtensions.h"

#include <stdexcept>

#include "client/request/Url.h"
#include "client/user/User.h"
#include "platform/Platform.h"
#include "scene/Runtime.h"

namespace client::WebRequestExtensions {
namespace {

/// The fields that name the user, which a form holds only where its server must know who asks.
bool IsIdField(const FormField& field) {
    return field.name == "generateId" || field.name == "generate_id";
}

}  // namespace

RequestRunner& Instance() {
    return scene::Kept<RequestRunner>();
}

scene::Routine PostRoutine(QString url, Form form, BodyReader read, Finish finish, int timeout) {
    // A request that names the user and was made while the id was on its way waits for it, and fails without it.
    const auto id = std::ranges::find_if(form, IsIdField);
    // Kept in a variable, since the wait may fill the value and the check after it must still know
    // that this request waited.
    const bool waits = id != form.end() && id->value.isEmpty() && User::IsRegistering();
    if (waits) {
        while (User::IsRegistering()) co_await scene::NextFrame();
        // `User::Register` lowers its count and stores the id in one callback, so an id still
        // empty here means that none was stored.
        id->value = User::GenerateId();
    }
    // Built after the wait, because the body is encoded here and must already hold the id.
    const platform::HttpRequest request{.url = url,
                                        .contentType = kFormContentType,
                                        .body = EncodeForm(form),
                                        .timeoutSeconds = std::max(timeout, 0),
                                        .replyLimit = kReplyLimit,
                                        .headers = Url::Headers(url)};
    const QDateTime start = platform::Now();
    QString refusal = Url::Refusal(url);
    if (refusal.isEmpty() && waits && id->value.isEmpty()) refusal = "The registration has failed.";
    if (refusal.isEmpty() && !platform::Network().IsReachable(request.url)) {
        refusal = "インターネットに接続していません";
    }

    const bool sent = refusal.isEmpty();
    if (sent) {
        const auto response = platform::Network().Send(request);
        // Yields before it first looks at `done`, so that even an immediate answer reaches the
        // caller in a later frame.
        do co_await scene::NextFrame();
        while (!response->done);
        QString error = response->error;
        // Whatever sent it, a body over the limit is not decoded.
        if (error.isEmpty() && response->body.size() > kReplyLimit) {
            error = QString("The reply is longer than %1 bytes.").arg(kReplyLimit);
        }
        if (error.isEmpty()) error = read(response->body);
        if (!error.isEmpty()) LogWebRequest(url, response->code, start, platform::Now(), error);
    } else {
        LogWebRequest(url, 0, start, start, refusal);
        co_await scene::NextFrame();
    }
    finish(sent);
}

Form ToForm(const QStringList& pairs) {
    if (pairs.size() % 2 != 0) throw std::invalid_argument("変数名と値の個数が違います");
    Form form;
    // {"a", "1", "b", "2"} gives a=1 and b=2; an empty list gives an empty form.
    for (qsizetype i = 0; i < pairs.size(); i += 2) form.emplace_back(pairs[i], pairs[i + 1]);
    return form;
}

void LogWebRequest(const QString& url, int responseCode, const QDateTime& start, const QDateTime& end,
                   const QString& error) {
    QString entry = url + "\nResponseCode:" + QString::number(responseCode) + "\nContent-Type:" + kFormContentType;
    if (!error.isEmpty()) entry += "\nError:" + User::Conceal(error);
    // 1234 ms is written as 1.234; a refused request passes its start twice and shows 0.000.
    entry += "\nTime:" + QString::number(static_cast<double>(start.msecsTo(end)) / 1000, 'f', 3);
    entry += "\nStart:" + platform::FormatDate(start) + "\nEnd:" + platform::FormatDate(end);
    error.isEmpty() ? platform::Log(entry) : platform::LogError(entry);
}

}  // namespace client::WebRequestExtensions
