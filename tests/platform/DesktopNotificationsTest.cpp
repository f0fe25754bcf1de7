/*
 * Runs DesktopNotifications against a fake notification service on a dbus-daemon started for the
 * test, so nothing reaches the real desktop. Service records each call it answers, and the test
 * polls that record through WaitFor, which keeps the event loop turning. The final comparison
 * covers the whole record, so a missing, extra or misordered call fails it.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include "support/Printers.h"

using platform::PermissionStatus;

namespace {

/// The desktop's side of the bus. Qt may call it on a thread of its own.
class Service : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        const QMutexLocker lock(&mutex_);
        // The body is Notify's argument 4, counted from 0; other calls are logged with their
        // first. Without arguments, value() gives an invalid QVariant whose text is empty, hence
        // "GetServerInformation()" with nothing after it.
        const QVariant subject = call.arguments().value(call.member() == "Notify" ? 4 : 0);
        calls_ << call.member() + '(' + call.signature() + ')' + subject.toString();
        // Every call is answered with the id 7, so the close is later expected to name 7.
        return bus.send(call.createReply(7u));
    }
    QStringList Calls() const {
        const QMutexLocker lock(&mutex_);
        return calls_;
    }

private:
    mutable QMutex mutex_;
    QStringList calls_;
};

bool WaitFor(const std::function<bool()>& condition) {
    for (const QDeadlineTimer limit(10'000); !condition() && !limit.hasExpired(); QThread::msleep(1)) {
        QCoreApplication::processEvents();
    }
    return condition();
}

}  // namespace

TEST(DesktopNotifications, TalkToTheServiceOnAPrivateBus) {
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForReadyRead()) << "This test needs the dbus-daemon command.";
    const auto stop = qScopeGuard([&] {
        daemon.terminate();
        daemon.waitForFinished();
    });
    const QByteArray address = daemon.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    Service service;
    auto bus = QDBusConnection::connectToBus(address, "desktop");
    ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications"));
    platform::DesktopNotifications notifications;
    const auto permission = [&] {
        notifications.RequestPermission();
        WaitFor([&] { return notifications.Permission() != PermissionStatus::RequestPending; });
        return notifications.Permission();
    };
    // The name has an owner but there is no object at the path yet, so this query adds nothing to
    // the record.
    EXPECT_EQ(permission(), PermissionStatus::NotificationsBlockedForApp) << "nothing answers yet";
    bus.registerVirtualObject("/org/freedesktop/Notifications", &service);
    EXPECT_EQ(permission(), PermissionStatus::Allowed);

    const QDateTime soon = QDateTime::currentDateTime().addMSecs(20);
    notifications.RegisterChannel({"channel", "game"});
    notifications.Send({"title", "cancelled", soon}, "channel");
    notifications.CancelAll();
    notifications.Send({"title", "unregistered", soon}, "other");
    notifications.Send({"title", "due", soon}, "channel");
    // Two calls: the permission query that was answered and the notice "due". The first notice was
    // cancelled before its 20 ms were over, and "other" was never registered.
    ASSERT_TRUE(WaitFor([&] { return service.Calls().size() == 2; }));
    WaitFor([&] {
        notifications.CancelAll();  // closes the notice as soon as its id has come back
        return service.Calls().size() == 3;
    });
    EXPECT_THAT(service.Calls(),
                testing::ElementsAre("GetServerInformation()", "Notify(susssasa{sv}i)due", "CloseNotification(u)7"));
}
