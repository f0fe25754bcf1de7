/*
 * Answers the app's POST requests from within the app itself, over HTTP on the loopback interface.
 * `StartIfNeeded` builds the server and has it listen; its one route then turns a two-part path
 * and a form into a call of `api_`. `Listen` publishes the address and the token in the platform's
 * config, and the destructor empties both.
 */
#include "server/LocalServer.h"

#include <QHttpServer>
#include <QLoggingCategory>

#include "client/request/Url.h"
#include "platform/Platform.h"
#include "server/frame/Gate.h"

namespace server {
namespace {

QLoggingCategory::CategoryFilter otherFilter = nullptr;

/// Qt's HTTP server writes the headers of each request, the token among them, at its debug level, which logging rules
/// of the user's may turn on: that level stays off, whatever the rules say.
void KeepTheTokenOutOfTheLog(QLoggingCategory* category) {
    // The earlier filter applies the logging rules, so it goes first: run last, it could switch
    // the debug level on again.
    if (otherFilter) otherFilter(category);
    if (QByteArrayView(category->categoryName()).startsWith("qt.httpserver")) category->setEnabled(QtDebugMsg, false);
}

}  // namespace

std::unique_ptr<LocalServer> LocalServer::StartIfNeeded() {
    if (client::Url::Instance().IsConfigured()) return nullptr;
    // Runs once per process. Installed a second time, the filter would get itself back as
    // `otherFilter` and call itself without end.
    static const bool filtered = [] {
        otherFilter = QLoggingCategory::installFilter(KeepTheTokenOutOfTheLog);
        return true;
    }();
    Q_UNUSED(filtered);
    std::unique_ptr<LocalServer> server(new LocalServer(platform::ThisDevice().dataPath + "/server.sqlite"));
    if (server->Listen()) return server;
    platform::LogError("The local server can't listen on the loopback interface.");
    return nullptr;
}

// `http_` is declared after `api_` and so destroyed before it: the route's handler, which uses
// `api_`, goes first.
LocalServer::LocalServer(const QString& databasePath) : api_(databasePath), http_(std::make_unique<QHttpServer>()) {
    http_->route("/<arg>/<arg>", QHttpServerRequest::Method::Post,
                 [this](const QString& group, const QString& function, const QHttpServerRequest& request) {
                     const auto form = FormWithinLimits(request.body());
                     if (!form) return QHttpServerResponse(QHttpServerResponse::StatusCode::PayloadTooLarge);
                     // Puts the path together again: "Daily" and "GetDaily" become
                     // "/Daily/GetDaily", the form in which endpoints are added.
                     const auto body = api_.Answer('/' + group + '/' + function, *form);
                     return body ? QHttpServerResponse("application/x-msgpack", *body)
                                 : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
                 });
}

// Runs also when `Listen` has failed, since `StartIfNeeded` then drops the server.
LocalServer::~LocalServer() {
    platform::Config().Set(client::Url::kLocalServerKey, {});
    platform::Config().Set(client::Url::kLocalTokenKey, {});
}

bool LocalServer::Listen() {
    auto* gate = new Gate(http_.get());
    if (!gate->Listen()) return false;
    http_->bind(gate);
    platform::Config().Set(client::Url::kLocalTokenKey, QString::fromLatin1(gate->Token()));
    platform::Config().Set(client::Url::kLocalServerKey, QString::fromLatin1("http://" + gate->Authority()));
    return true;
}

}  // namespace server
