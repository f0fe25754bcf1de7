/*
 * Talks to the desktop's notification service over the session bus. Scheduled notices wait in Qt
 * timers and are then posted by asynchronous calls, whose answers arrive through the event loop
 * and supply the ids needed to close them later. PostNow stands apart: it blocks for its answer
 * and keeps no id, so CancelAll doesn't reach its notice.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
// A negative duration leaves it to the service when the notice disappears.
constexpr int kDefaultDuration = -1;

QDBusPendingCall Call(const QString& method, const QVariantList& arguments = {}) {
    auto message = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

// The action may run before this returns, when the call has already finished. Otherwise the
// watcher belongs to `owner`, and an owner destroyed first takes the action with it.
template <class Action>
void WhenAnswered(const QDBusPendingCall& call, QObject& owner, Action action) {
    if (call.isFinished()) return action(call);  // as it is without a bus
    auto* watcher = new QDBusPendingCallWatcher(call, &owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, action] {
        action(*watcher);
        watcher->deleteLater();
    });
}

}  // namespace

bool DesktopNotifications::PostNow(const QString& title, const QString& text) {
    constexpr int kWaitMilliseconds = 3000;
    auto message = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, "Notify");
    // The arguments' types form the D-Bus signature, so the 0 must stay unsigned; it means that no
    // earlier notice is replaced.
    message.setArguments({"miruteo", 0u, "miruteo", title, text, QStringList(), QVariantMap(), kDefaultDuration});
    const QDBusMessage answer = QDBusConnection::sessionBus().call(message, QDBus::Block, kWaitMilliseconds);
    if (answer.type() == QDBusMessage::ReplyMessage) return true;
    Log("The notice was not posted: " + answer.errorMessage());
    return false;
}

void DesktopNotifications::RequestPermission() {
    // Set before the call, since an immediate failure sets the final status inside WhenAnswered.
    permission_ = PermissionStatus::RequestPending;
    WhenAnswered(Call("GetServerInformation"), calls_, [this](const QDBusPendingCall& answer) {
        // A missing service is no refusal by the user, which the app would remember for good.
        permission_ = answer.isError() ? PermissionStatus::NotificationsBlockedForApp : PermissionStatus::Allowed;
        if (answer.isError()) Log("This desktop has no notification service: " + answer.error().message());
    });
}

void DesktopNotifications::Send(const Notification& notification, const QString& channelId) {
    // A time already past counts as now: 5 seconds ago gives -5000, raised to 0.
    const std::chrono::milliseconds wait(
        std::max<qint64>(QDateTime::currentDateTime().msecsTo(notification.fireTime), 0));
    QTimer::singleShot(wait, Qt::PreciseTimer, timers_.get(), [=, this] { Post(notification, channelId); });
}

void DesktopNotifications::CancelAll() {
    // Destroying the old object drops each timer still waiting on it.
    timers_ = std::make_unique<QObject>();
    for (const uint id : std::exchange(posted_, {})) Call("CloseNotification", {id});
}

void DesktopNotifications::Post(const Notification& notification, const QString& channelId) {
    // The channel is looked up when the timer fires, so it may be registered after Send; an
    // unknown one drops the notice silently.
    if (!channels_.contains(channelId)) return;
    const QVariantList arguments{
        channels_[channelId].name, 0u, "miruteo", notification.title, notification.text, QStringList(), QVariantMap(),
        kDefaultDuration};
    WhenAnswered(Call("Notify", arguments), calls_, [this](const QDBusPendingCall& answer) {
        if (answer.isError()) return Log("The notification was not posted: " + answer.error().message());
        posted_ << answer.reply().arguments().value(0).toUInt();
    });
}

}  // namespace platform
