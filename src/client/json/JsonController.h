#pragma once

#include <QJsonObject>
#include <QVariant>
#include <functional>
#include <optional>

#include "client/request/Form.h"
#include "platform/Http.h"
#include "scene/Object.h"

// A second, self-contained client for servers that answer in JSON. The game's own servers don't.

namespace client {

/// A reply type derives from this, and redeclares `Read` to fill its own fields too. False means that it can't.
struct JsonBase {
    bool Read(const QJsonObject& object);

    bool eof = false;  ///< True in every success.
    QString error;
    QString serverDateTime;
};

enum class JsonConnectionStatus {
    Connecting,
    Success,
    Failure,
    Error,
    WWWError,
    JsonLack,
    JsonDeserializationFailure,
    TimeOut,
};

/// Hosts the requests.
class JsonThread : public scene::Object {};

/// One request, whatever its reply type. It runs to its end even when nobody holds on to it.
class JsonRequest : public std::enable_shared_from_this<JsonRequest> {
public:
    /// Reads the parameters as name, value, name, value. A list gives one field for each element.
    static std::optional<Form> DictionaryToForm(const QVariantList& parameters);

    void Initialise();

    QString url;
    std::optional<float> timeLimit;
    QVariantList parameters;
    QString typeName;
    /// Fills the reply and points at it; null when the object does not fit.
    std::function<const JsonBase*(const QJsonObject&)> read;
    std::function<void()> success, failure;

    bool isComplete = false;
    JsonConnectionStatus status = JsonConnectionStatus::Connecting;
    QString log;

private:
    static scene::Routine ConnectThread(std::shared_ptr<JsonRequest> self);
    platform::HttpRequest BuildRequest();
    JsonConnectionStatus Evaluate(const platform::HttpResponse& response) const;
    void OnTransferDone(const platform::HttpResponse& response);
    void OnTimeOut(const platform::HttpResponse& response);
    QString Report(const platform::HttpResponse& response) const;

    Form form_;
};

/// Starts a request at once: a POST when the parameters make a form, otherwise a GET.
template <std::derived_from<JsonBase> T>
class JsonController {
public:
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void()>;
    static constexpr float DefaultTimeLimit = 30;

    JsonController(const QString& url, Success success, Failure failure, const QVariantList& parameters = {})
        : JsonController(url, DefaultTimeLimit, std::move(success), std::move(failure), parameters) {}

    JsonController(const QString& url, std::optional<float> timeLimit, Success success, Failure failure,
                   const QVariantList& parameters = {}) {
        auto reply = std::make_shared<T>();
        request_->url = url;
        request_->timeLimit = timeLimit;
        request_->parameters = parameters;
        request_->typeName = QMetaType::fromType<T>().name();
        request_->read = [reply](const QJsonObject& object) { return reply->Read(object) ? reply.get() : nullptr; };
        if (success) request_->success = [reply, success] { success(*reply); };
        request_->failure = std::move(failure);
        request_->Initialise();
    }

    bool IsComplete() const { return request_->isComplete; }
    JsonConnectionStatus CurrentStatus() const { return request_->status; }
    QString Log() const { return request_->log; }

private:
    std::shared_ptr<JsonRequest> request_ = std::make_shared<JsonRequest>();
};

}  // namespace client
