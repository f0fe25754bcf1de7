#include "server/LocalServer.h"

#include <QFileInfo>
#include <QHttpServer>

#include "client/request/Url.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "server/frame/Gate.h"

namespace server {
namespace {

/// Moves a database that can't be used out of the way, with the log that belongs to it. False when it stays.
bool SetAsideDatabase(const QString& path, const DatabaseError& error) {
    if (error.busy || !QFileInfo::exists(path)) return false;
    const std::optional<QString> aside = platform::SetAside(path);
    if (!aside) return false;
    bool moved = true;
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(path + companion)) moved &= QFile::rename(path + companion, *aside + companion);
    }
    platform::LogError(
        QString("The local server can't use its database %1 (%2); it starts afresh. The file is kept as %3")
            .arg(path, error.what(), *aside));
    return moved;
}

}  // namespace

std::unique_ptr<LocalServer> LocalServer::StartIfNeeded() {
    if (client::Url::Instance().IsConfigured()) return nullptr;
    const QString path = platform::ThisDevice().dataPath + "/server.sqlite";
    for (bool afresh = false;; afresh = true) {
        try {
            std::unique_ptr<LocalServer> server(new LocalServer(path));
            if (server->Listen()) return server;
            platform::LogError("The local server can't listen on the loopback interface.");
            return nullptr;
        } catch (const DatabaseError& error) {
            if (afresh || !SetAsideDatabase(path, error)) {
                platform::LogError(QString("The local server can't open its database: ") + error.what());
                return nullptr;
            }
        }
    }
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
