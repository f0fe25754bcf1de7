#include "server/LocalServer.h"

#include <QHttpServer>

#include "client/request/Url.h"
#include "platform/Platform.h"
#include "server/frame/Gate.h"

namespace server {

std::unique_ptr<LocalServer> LocalServer::StartIfNeeded() {
    if (client::Url::Instance().IsConfigured()) return nullptr;
    std::unique_ptr<LocalServer> server(new LocalServer(platform::ThisDevice().dataPath + "/server.sqlite"));
    if (server->Listen()) return server;
    platform::LogError("The local server can't listen on the loopback interface.");
    return nullptr;
}

LocalServer::LocalServer(const QString& databasePath) : api_(databasePath), http_(std::make_unique<QHttpServer>()) {
    http_->route("/<arg>/<arg>", QHttpServerRequest::Method::Post,
                 [this](const QString& group, const QString& function, const QHttpServerRequest& request) {
                     const auto form = FormWithinLimits(request.body());
                     if (!form) return QHttpServerResponse(QHttpServerResponse::StatusCode::PayloadTooLarge);
                     const auto body = api_.Answer('/' + group + '/' + function, *form);
                     return body ? QHttpServerResponse("application/x-msgpack", *body)
                                 : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
                 });
}

LocalServer::~LocalServer() {
    platform::Config().Set(client::Url::kLocalServerKey, {});
}

bool LocalServer::Listen() {
    auto* gate = new Gate(http_.get());
    if (!gate->Listen()) return false;
    http_->bind(gate);
    platform::Config().Set(client::Url::kLocalServerKey, QString::fromLatin1("http://" + gate->Authority()));
    return true;
}

}  // namespace server
