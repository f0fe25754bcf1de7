/*
 * Builds a URL for each screen or event and sends it as a GET request from a routine. The static
 * calls go through the one known instance, which holds a cached prefix for each of the two hit
 * types. Without that instance or a collector, Send returns before it builds anything.
 */
#include "services/analytics/GoogleAnalytics.h"

#include <QUuid>

#include "scene/Runtime.h"
#include "store/saved/Saved.h"

namespace services {
namespace {

constexpr store::Saved<QString> kClientId{"GoogleAnalytics.ClientId", "", store::Write::AtOnce};

// A QPointer turns null when its object is destroyed, so the next one to wake can take its place.
QPointer<GoogleAnalytics>& Known() {
    return platform::Lasting<QPointer<GoogleAnalytics>>();
}

// Keeps a value from breaking up the query: "A&B" becomes "A%26B" and stays one field.
QString Escape(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

/// Hits leave the machine only over TLS. Empty when there is no collector.
QString Collector() {
    const QString host = platform::Config().Text("Analytics/host");
    if (host.isEmpty()) return {};
    // What precedes an '@' in a URL is user info, so a text that starts like the loopback address
    // but contains one names another host and gets https.
    return (host.startsWith("127.0.0.1:") && !host.contains('@') ? "http://" : "https://") + host;
}

/// A random id of this installation, which says nothing about the machine and goes with the account.
QString ClientId() {
    // Made at the first use and saved at once, so later runs report the same id.
    if (kClientId().isEmpty()) kClientId.Set(QUuid::createUuid().toString(QUuid::WithoutBraces));
    return kClientId();
}

QString Prefix(const char* type) {
    const auto& device = platform::ThisDevice();
    const QSize size = platform::Screen().Size();
    return Collector() + "/collect?v=1&ul=" + Escape(device.language) + "&t=" + type +
           "&sr=" + QString::number(size.width()) + 'x' + QString::number(size.height()) +
           "&an=" + Escape(device.productName) + "&a=448166238&tid=" + GoogleAnalytics::TrackingId() +
           "&aid=" + device.identifier + "&cid=" + Escape(ClientId()) + "&_u=.sB&av=" + device.version + "&_v=ma1b3";
}

}  // namespace

GoogleAnalytics* GoogleAnalytics::Instance() {
    return Known();
}

QString GoogleAnalytics::TrackingId() {
    return platform::Config().Text("Analytics/trackingId");
}

void GoogleAnalytics::Awake() {
    // A later instance removes itself and leaves the known one untouched.
    if (Known()) return Destroy();
    Known() = this;
    KeepAcrossLoads();
}

void GoogleAnalytics::LogScreen(const QString& title) {
    Send(&GoogleAnalytics::screenUrl_, "appview", "&cd=" + Escape(title), "title=" + title);
}

void GoogleAnalytics::LogEvent(const QString& eventName, const QString& description) {
    Send(&GoogleAnalytics::eventUrl_, "event", "&ec=" + Escape(eventName) + "&ea=" + Escape(description),
         "eventName=" + eventName + ", description=" + description);
}

void GoogleAnalytics::Send(QString GoogleAnalytics::*prefix, const char* type, const QString& fields,
                           const QString& note) {
    GoogleAnalytics* self = Instance();
    if (!self || Collector().isEmpty()) return;
    // The member pointer picks the cache that belongs to the type; mixing them up would send
    // events with the prefix of screens.
    if ((self->*prefix).isEmpty()) self->*prefix = Prefix(type);
    self->StartRoutine(
        Thread(self->*prefix + fields + "&qt=2500&z=185", [line = "LogEvent : " + note](const QString& error) {
            error.isEmpty() ? platform::Log(line) : platform::LogError(line + "\nerror : " + error);
        }));
}

// The parameters are taken by value because the coroutine goes on after its caller's temporaries
// have gone; references to them would dangle.
scene::Routine GoogleAnalytics::Thread(QString url, std::function<void(const QString&)> completion) {
    platform::Log(url);
    const auto response = platform::Network().Send({.method = platform::HttpRequest::Method::Get, .url = url});
    co_await scene::Until([&] { return response->done; });
    completion(response->error);
}

void GoogleAnalyticsScreen::OnEnable() {
    if (onEnable) GoogleAnalytics::LogScreen(title);
}

void GoogleAnalyticsEvent::OnEnable() {
    if (onEnable_) OnClick();
}

}  // namespace services
