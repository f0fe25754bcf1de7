/*
 * Builds the address of a call from the configured servers, and tells which addresses are refused
 * and which calls carry the local server's token. A server with an empty base falls back to the
 * local server's address. The settings are read anew at each call, so a changed one counts from
 * the next address built.
 */
#include "client/request/Url.h"

#include <QUrl>

#include "platform/Platform.h"

namespace client {
namespace {

constexpr const char* kBaseKeys[] = {"general", "generalTesting", "event", "eventTesting", "advert"};

Url::Environment Configured(const QString& server) {
    const auto& config = platform::Config();
    const QString key = "Url/" + server;
    return {config.Flag(key + "TestMode"), config.Text(key), config.Text(key + "Testing")};
}

}  // namespace

Url Url::Instance() {
    return {Configured("general"), Configured("event"), Configured("advert")};
}

bool Url::IsConfigured() const {
    return !general.Base().isEmpty() && !event.Base().isEmpty() && !advert.Base().isEmpty();
}

QString Url::Servers() const {
    const QString local = platform::Config().Text(kLocalServerKey);
    const auto serving = [&](const Environment& server) {
        if (!server.Base().isEmpty()) return server.Base();
        return local.isEmpty() ? QString("nothing, since the local server is not running")
                               : "the local server at " + local;
    };
    return QString("The general server is %1; the event server is %2; the advert server is %3.")
        .arg(serving(general), serving(event), serving(advert));
}

// An empty result means that the address is accepted.
QString Url::Refusal(const QString& url) {
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // No transport sends a URL without a scheme; it fails as a transfer.
    if (scheme.isEmpty() || scheme == "https" || (scheme == "http" && platform::IsLoopback(address))) return {};
    return "Only https:// is accepted, and http:// only to the loopback interface.";
}

QStringList Url::Refusals() {
    QStringList refusals;
    for (const char* key : kBaseKeys) {
        const QString base = platform::Config().Text(QString("Url/") + key);
        if (base.isEmpty()) continue;
        // Strict parsing makes a malformed address invalid, where QUrl's default mode would mend
        // some mistakes silently.
        const QUrl address(base, QUrl::StrictMode);
        const QString refusal =
            address.isValid() && !address.host().isEmpty() ? Refusal(base) : "It is no URL with a host.";
        if (!refusal.isEmpty()) {
            refusals << QString("The server address Url/%1=%2 is refused. %3").arg(key, base, refusal);
        }
    }
    return refusals;
}

QList<std::pair<QByteArray, QByteArray>> Url::Headers(const QString& url) {
    const QString local = platform::Config().Text(kLocalServerKey);
    // A call to another origin gets no header, which keeps the local token from other servers.
    if (local.isEmpty() || !platform::IsSameOrigin(QUrl(url), QUrl(local))) return {};
    return {{kLocalTokenHeader, platform::Config().Text(kLocalTokenKey).toLatin1()}};
}

QString Url::ForPath(const QString& path) {
    const QString group = path.section('/', 1, 1);
    // This section runs to the end of the path: "/Daily/A/B" gives the group "Daily" and the
    // function "A/B". A group that is not named below goes to the general server.
    const QString function = path.section('/', 2);
    const QByteArray prefix = "/" + group.toUtf8() + "/";
    if (group == "Ad") return At(&Url::advert, prefix.constData(), function);
    const bool onEvent = QStringList{"Daily", "Ticket", "Picup", "GetsureiKai"}.contains(group);
    return At(onEvent ? &Url::event : &Url::general, prefix.constData(), function);
}

// The group brings its own slashes, as "/Ad/" does, so a base that ends in one yields a double
// slash. With neither a base nor a local address the result is a bare path, which Refusal lets
// through for want of a scheme.
QString Url::At(Environment Url::*server, const char* group, const QString& function) {
    const QString base = (Instance().*server).Base();
    return (base.isEmpty() ? platform::Config().Text(kLocalServerKey) : base) + group + function;
}

}  // namespace client
