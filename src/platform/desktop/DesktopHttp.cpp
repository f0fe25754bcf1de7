#include "platform/desktop/DesktopHttp.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

namespace platform {
namespace {
// Without a limit, a server that never answers would leave a spinner up for good.
constexpr int kDefaultTimeoutSeconds = 30;

/// Why a redirect from one hop to the next is not followed, or an empty text. The user id travels in most bodies, so
/// a redirect stays with the server that the caller chose, which already passed the caller's rule of what may go in
/// clear: another port of the same host is another program.
QString RedirectRefusal(const QUrl& from, const QUrl& to) {
    return IsSameOrigin(from, to) ? QString() : "A redirect to another origin is refused.";
}

}  // namespace

bool IsLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool IsSameOrigin(const QUrl& one, const QUrl& other) {
    const auto port = [](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        return url.port(scheme == "https" ? 443 : scheme == "http" ? 80 : -1);
    };
    return one.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0 &&
           one.host().compare(other.host(), Qt::CaseInsensitive) == 0 && port(one) == port(other);
}

DesktopHttp::DesktopHttp() = default;
DesktopHttp::~DesktopHttp() = default;

bool DesktopHttp::IsReachable(const QUrl& url) const {
    return IsLoopback(url) || std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

std::shared_ptr<const HttpResponse> DesktopHttp::Send(const HttpRequest& request) {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    const int timeout = 1000 * (request.timeoutSeconds > 0 ? request.timeoutSeconds : kDefaultTimeoutSeconds);
    outgoing.setTransferTimeout(timeout);
    if (!request.contentType.isEmpty()) outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
    QNetworkReply* reply =
        request.method == HttpRequest::Method::Get ? manager_->get(outgoing) : manager_->post(outgoing, request.body);

    auto response = std::make_shared<HttpResponse>();
    // The transfer timeout counts only silence, which a server that trickles its reply never lets run out: the whole
    // reply has the same time, and fails as a silence does.
    QTimer::singleShot(timeout, reply, [reply] { reply->abort(); });
    if (request.replyLimit > 0) {
        const auto cutOff = [reply, response, limit = request.replyLimit] {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (std::max(announced, reply->bytesAvailable()) <= limit || !response->error.isEmpty()) return;
            response->error = QString("The reply is longer than %1 bytes.").arg(limit);
            reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, cutOff);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, cutOff);
    }
    // The reply's URL is already the next hop's when it tells of a redirect.
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, response, hop = request.url](const QUrl& to) mutable {
                         response->error = RedirectRefusal(std::exchange(hop, to), to);
                         if (!response->error.isEmpty()) return reply->abort();
                         Q_EMIT reply->redirectAllowed();
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, response] {
        response->code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!response->error.isEmpty()) {
            // Cut off, or a redirect refused: the body is dropped unread.
        } else if (reply->error() == QNetworkReply::NoError) {
            response->body = reply->readAll();
        } else {
            response->error = reply->errorString();
        }
        response->done = true;
        reply->deleteLater();
    });
    return response;
}

}  // namespace platform
