#pragma once

#include <functional>

#include "scene/Object.h"
#include "store/saved/Saved.h"

namespace services {

/// While the app is away, reminds the user at midnight how many days the monthly tournament has left.
class LocalNotification : public scene::Object {
public:
    static constexpr char ChannelId[] = "channelId";
    static constexpr char AppTitle[] = "ミルテオ麻雀入門編";
    static constexpr char NotificationPermissionDeniedKey[] = "3d8f61b5e2a74c09b7c5f14a8e60d92b";
    /// Once the user has refused, the app never asks again.
    static constexpr store::Saved<bool> NotificationDenied{NotificationPermissionDeniedKey, false,
                                                           store::Write::AtOnce};

    static LocalNotification& Instance();

    /// Replaces the pending reminder. With `isDebug` it comes in five seconds.
    void SetNotification(bool isDebug);
    void ReserveNotification(const QString& title, const QString& body, int afterSec, int badgeCount,
                             const QString& smallIcon, const QString& largeIcon);
    static void NotificationAllCancel();
    void InitializeIfNeed();

    /// The id of the loaded tournament, which a higher layer knows. 0 means that none is running.
    std::function<int()> tournamentId = [] { return 0; };

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override { paused ? SetNotification(false) : NotificationAllCancel(); }
    void OnApplicationQuit() override { SetNotification(false); }

private:
    static scene::Routine RequestNotificationPermissionAsync(std::function<void()> action);

    bool isInitialized_ = false;
};

}  // namespace services
