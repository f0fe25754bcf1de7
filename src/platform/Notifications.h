#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

struct NotificationChannel {
    enum class Importance { Low = 2, Default, High };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
    bool canShowBadge = false;
};

struct Notification {
    QString title;
    QString text;
    QDateTime fireTime;
    QString smallIcon;
    QString largeIcon;
    int badgeCount = 0;
};

enum class PermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
};

class Notifications {
public:
    virtual ~Notifications() = default;
    /// May ask the user. `Permission` has the answer once it is no longer pending.
    virtual void RequestPermission() = 0;
    virtual PermissionStatus Permission() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Nothing is posted to a channel that has not been registered by the fire time.
    virtual void Send(const Notification& notification, const QString& channelId) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace platform
