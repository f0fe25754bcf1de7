#include "server/LocalServer.h"

#include <QHttpServer>
#include <QNetworkProxy>
#include <QTcpServer>

#include "client/request/Url.h"
#include "platform/Platform.h"

namespace server {

std::unique_ptr<LocalServer> LocalServer::StartIfNeeded() {
    if (client::Url::Instance().IsConfigured()) return nullptr;
    try {
        std::unique_ptr<LocalServer> server(new LocalServer);
        if (server->Listen()) return server;
        platform::LogError("The local server can't listen on the loopback interface.");
    } catch (const DatabaseError& error) {
        platform::LogError(QString("The local server can't open its database: ") + error.what());
    }
    return nullptr;
}

LocalServer::LocalServer()
    : api_(platform::ThisDevice().dataPath + "/server.sqlite"), http_(std::make_unique<QHttpServer>()) {
    http_->route("/<arg>/<arg>", QHttpServerRequest::Method::Post,
                 [this](const QString& group, const QString& function, const QHttpServerRequest& request) {
                     const auto body = api_.Answer('/' + group + '/' + function, client::DecodeForm(request.body()));
                     return body ? QHttpServerResponse("application/x-msgpack", *body)
                                 : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
                 });
}

LocalServer::~LocalServer() {
    platform::Config().Set(client::Url::kLocalServerKey, {});
}

bool LocalServer::Listen() {
    auto* socket = new QTcpServer(http_.get());
    socket->setProxy(QNetworkProxy::NoProxy);
    if (!socket->listen(QHostAddress::LocalHost)) return false;
    http_->bind(socket);
    platform::Config().Set(client::Url::kLocalServerKey, "http://127.0.0.1:" + QString::number(socket->serverPort()));
    return true;
}

}  // namespace server
