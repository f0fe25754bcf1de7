#pragma once

#include <QHash>
#include <QObject>
#include <memory>

#include "platform/Notifications.h"

namespace platform {

/// The desktop's notification service, over D-Bus. It schedules nothing itself, so a notice is posted only while the
/// game is still running. No call waits for the bus.
class DesktopNotifications : public Notifications {
public:
    /// Nobody is asked: it is allowed wherever the service answers.
    void RequestPermission() override;
    PermissionStatus Permission() const override { return permission_; }
    void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id, channel); }
    void Send(const Notification& notification, const QString& channelId) override;
    void CancelAll() override;

    /// Posts a notice at once, and waits a moment for the desktop to take it, for a launch that ends right after it.
    /// False when there is no service to show it.
    static bool PostNow(const QString& title, const QString& text);

private:
    void Post(const Notification& notification, const QString& channelId);

    PermissionStatus permission_ = PermissionStatus::NotRequested;
    QHash<QString, NotificationChannel> channels_;
    QList<uint> posted_;
    QObject calls_;                                                  ///< Owns the calls that await an answer.
    std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();  ///< The timers end with it.
};

}  // namespace platform
