/*
 * Pausing or quitting the app replaces whatever is pending with a reminder for the coming
 * midnight, and starting or resuming cancels it. Start and ReserveNotification both go through the
 * one-time setup, so whichever comes first asks for permission. The channel is registered only
 * when permission is given, and a refusal is saved so that later runs skip the request.
 */
#include "services/notification/LocalNotification.h"

#include "scene/Runtime.h"
#include "store/saved/SaveData.h"

namespace services {
namespace {

using platform::PermissionStatus;

constexpr int kDebugDelaySeconds = 5;
constexpr double kPollSeconds = 0.01;

platform::Notifications& Service() {
    return *platform::Platform::Current().notifications;
}

void RegisterChannel() {
    Service().RegisterChannel({.id = LocalNotification::ChannelId,
                               .name = LocalNotification::AppTitle,
                               .description = "Notification",
                               .importance = platform::NotificationChannel::Importance::High,
                               .canShowBadge = true});
}

/// Counted on the calendar, so that a change of the clocks neither adds nor takes a day.
int WholeDaysLeftInMonth(const QDateTime& now) {
    // At exactly midnight today still counts in full. On the 10th of a 30-day month noon gives 30
    // - 10 = 20, which is right for a reminder that arrives as the 11th begins.
    const bool todayIsWhole = now.time() == QTime(0, 0);
    return now.date().daysInMonth() - now.date().day() + (todayIsWhole ? 1 : 0);
}

}  // namespace

LocalNotification& LocalNotification::Instance() {
    return scene::Kept<LocalNotification>();
}

void LocalNotification::Start() {
    InitializeIfNeed();
    NotificationAllCancel();
}

void LocalNotification::SetNotification(bool isDebug) {
    if (!store::SaveData::LocalNotification() || tournamentId() <= 0) return;
    const QDateTime now = platform::Now();
    // Measured to the real start of tomorrow, so that a day of 23 or 25 hours comes out right too.
    // At 22:30 on an ordinary day it is 5400.
    const auto untilMidnight = static_cast<int>(now.secsTo(now.date().addDays(1).startOfDay()));
    NotificationAllCancel();
    ReserveNotification(AppTitle, "月例会終了まで残り" + QString::number(WholeDaysLeftInMonth(now)) + "日",
                        isDebug ? kDebugDelaySeconds : untilMidnight, 1, "icon_0", "");
}

void LocalNotification::ReserveNotification(const QString& title, const QString& body, int afterSec, int badgeCount,
                                            const QString& smallIcon, const QString& largeIcon) {
    InitializeIfNeed();
    Service().Send({title, body, platform::Now().addSecs(afterSec), smallIcon, largeIcon, badgeCount}, ChannelId);
}

void LocalNotification::NotificationAllCancel() {
    Service().CancelAll();
}

void LocalNotification::InitializeIfNeed() {
    // The flag is set before the routine starts, so a second call cannot start another request
    // while the first still waits for the user.
    if (!std::exchange(isInitialized_, true)) StartRoutine(RequestNotificationPermissionAsync(RegisterChannel));
}

scene::Routine LocalNotification::RequestNotificationPermissionAsync(std::function<void()> action) {
    if (NotificationDenied()) co_return;
    // The answer comes later, so the loop below yields between its checks instead of blocking the
    // app.
    Service().RequestPermission();
    while (Service().Permission() == PermissionStatus::RequestPending) co_await scene::Seconds(kPollSeconds);

    switch (Service().Permission()) {
        case PermissionStatus::Allowed: action(); break;
        case PermissionStatus::Denied:
        case PermissionStatus::DeniedDontAskAgain: NotificationDenied.Set(true); break;
        // Any other outcome saves nothing, so the next run asks again.
        default: break;
    }
}

}  // namespace services
