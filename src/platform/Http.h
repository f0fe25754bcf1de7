#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Post;
    QUrl url;
    QByteArray contentType;
    QByteArray body;
    int timeoutSeconds = 0;  ///< 0 leaves the limit to the client.
    /// A longer reply fails as soon as its length is announced or received, and its body is dropped. 0 for none.
    qint64 replyLimit = 0;
    /// Sent as they are, after those of the client.
    QList<std::pair<QByteArray, QByteArray>> headers;
};

/// One transfer, which a routine watches until it is `done`.
struct HttpResponse {
    bool done = false;
    int code = 0;   ///< 0 when no answer came.
    QString error;  ///< Empty unless the transfer failed or the status is an error.
    QByteArray body;
};

/// localhost, or an address of the loopback interface.
bool IsLoopback(const QUrl& url);
/// The same scheme, host and port, a port left out being its scheme's own.
bool IsSameOrigin(const QUrl& one, const QUrl& other);

class Http {
public:
    virtual ~Http() = default;
    virtual bool IsReachable(const QUrl& url) const = 0;
    /// Starts a transfer. Certificates are always checked.
    virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;
};

}  // namespace platform
