/*
 * Sends one HTTP request as a coroutine and turns its outcome into a status, a callback and a log
 * text. `Initialise` starts `ConnectThread`, which sends what `BuildRequest` makes and waits for
 * the reply or the time limit. A reply goes through `Evaluate`, which parses the JSON and has
 * `read` fill the typed object; a timeout skips that and ends in `failure`.
 */
#include "client/json/JsonController.h"

#include <QJsonDocument>

#include "client/user/User.h"
#include "platform/Platform.h"
#include "scene/Runtime.h"

namespace client {
namespace {

using platform::LogError;
using enum JsonConnectionStatus;

// Indexed by the numeric value of `JsonConnectionStatus`, so the order must follow the enum:
// TimeOut is 7 and takes the last entry.
constexpr const char* kStatusNames[] = {
    "Connecting", "Success", "Failure", "Error", "WWWError", "JsonLack", "JsonDeserializationFailure", "TimeOut"};
/// The request's own limit, or the lack of one, must not be cut short by the HTTP client's.
constexpr int kTransferTimeoutSeconds = 24 * 3600;

bool IsList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

// A list recurses under the same name: "id" with [3, 5] gives id=3 and id=5, and an empty list
// gives no field.
void AddFields(Form& form, const QString& name, const QVariant& value) {
    if (IsList(value)) {
        for (const QVariant& element : value.toList()) AddFields(form, name, element);
    } else {
        form.emplace_back(name, value.toString());
    }
}

}  // namespace

bool JsonBase::Read(const QJsonObject& object) {
    eof = object["eof"].toBool();
    error = object["error"].toString();
    serverDateTime = object["serverDateTime"].toString();
    return true;
}

std::optional<Form> JsonRequest::DictionaryToForm(const QVariantList& parameters) {
    if (parameters.isEmpty() || parameters.size() % 2 != 0) {
        LogError(parameters.isEmpty() ? "formが設定されていません。" : "Postするkeyとobjectの数が一致していません");
        return std::nullopt;
    }
    Form form;
    for (qsizetype i = 0; i < parameters.size(); i += 2) {
        // A null variant drops its whole pair, name included, while a null inside a list is still
        // sent as an empty text.
        if (!parameters[i + 1].isNull()) AddFields(form, parameters[i].toString(), parameters[i + 1]);
    }
    return form;
}

void JsonRequest::Initialise() {
    if (url.isEmpty()) return LogError("urlが設定されていません。");
    // `shared_from_this` needs the request to be owned by a `shared_ptr` already. The copy passed
    // on lives in the coroutine, which keeps the request alive.
    scene::Kept<JsonThread>().StartRoutine(ConnectThread(shared_from_this()));
}

platform::HttpRequest JsonRequest::BuildRequest() {
    platform::HttpRequest request{
        .method = platform::HttpRequest::Method::Get, .url = url, .timeoutSeconds = kTransferTimeoutSeconds};
    // Emptiness is tested first because `DictionaryToForm` logs an error for an empty list, which
    // is normal for a GET.
    if (const auto form = parameters.isEmpty() ? std::nullopt : DictionaryToForm(parameters)) {
        form_ = *form;
        request.method = platform::HttpRequest::Method::Post;
        request.contentType = kFormContentType;
        request.body = EncodeForm(form_);
    }
    return request;
}

scene::Routine JsonRequest::ConnectThread(std::shared_ptr<JsonRequest> self) {
    const auto response = platform::Network().Send(self->BuildRequest());
    const double start = scene::Time().realNow;
    const auto isOver = [&] {
        // Without a limit only `done` ends the wait.
        return response->done || (self->timeLimit && scene::Time().realNow - start >= *self->timeLimit);
    };
    co_await scene::Until(isOver);
    // `done` is asked again, so a reply that is there when the limit passes still counts as a
    // reply.
    response->done ? self->OnTransferDone(*response) : self->OnTimeOut(*response);
    // Set after the callbacks, so one that asks for `isComplete` still sees false.
    self->isComplete = true;
}

JsonConnectionStatus JsonRequest::Evaluate(const platform::HttpResponse& response) const {
    if (!response.error.isEmpty()) return WWWError;
    // A literal test of the first and last byte: an empty body or a line break after the brace
    // already gives JsonLack.
    if (!response.body.startsWith('{') || !response.body.endsWith('}')) return JsonLack;

    const auto document = QJsonDocument::fromJson(response.body);
    if (!document.isObject()) {
        LogError("Jsonのデシリアライズに失敗 : \n" + User::Conceal(response.body));
        return JsonDeserializationFailure;
    }
    const JsonBase* reply = read(document.object());
    if (!reply) LogError("Jsonオブジェクトのキャストに失敗 : " + typeName);
    // An empty `error` is not enough: without `eof` the reply is a Failure.
    return reply && reply->error.isEmpty() && reply->eof ? Success : Failure;
}

void JsonRequest::OnTransferDone(const platform::HttpResponse& response) {
    status = Evaluate(response);
    // `status` is set by now, so the callback can read it, but `log` is not filled until the
    // callback returns.
    if (const auto& callback = status == Success ? success : failure) callback();
    log = Report(response);
    status == Success ? platform::Log(log) : LogError(log);
}

void JsonRequest::OnTimeOut(const platform::HttpResponse& response) {
    status = TimeOut;
    platform::Log(Report(response));
    if (failure) failure();
}

QString JsonRequest::Report(const platform::HttpResponse& response) const {
    QString text = QString("JsonController : ") + kStatusNames[static_cast<int>(status)] + "\nUrl : " + url;
    for (const auto& [name, value] : form_) text += "\nPost " + name + " : " + value;
    text += response.error.isEmpty() ? "\ntext : " + QString::fromUtf8(response.body) : "\nerorr : " + response.error;
    return User::Conceal(text);
}

}  // namespace client
