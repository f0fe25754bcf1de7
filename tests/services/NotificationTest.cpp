/*
 * Drives the tournament reminder through pause, quit and launch on a virtual clock and
 * notification service. Launch starts the app anew, puts in a tournament id and steps twice, so
 * that a permission question can be asked and answered before the test goes on.
 */
#include "services/notification/LocalNotification.h"
#include "store/saved/SaveData.h"
#include "support/scene/SceneTest.h"

using platform::PermissionStatus;
using services::LocalNotification;

class Reminder : public SceneTest {
protected:
    void Launch(int tournament = 5) {
        Relaunch();
        LocalNotification::Instance().tournamentId = [tournament] { return tournament; };
        Step(2);
    }

    platform::VirtualNotifications& service = *device.virtualNotifications;
};

TEST_F(Reminder, ComesAtMidnightOnceAndIsWithdrawnOnReturn) {
    Launch();
    // April has 30 days, so the 10th leaves 20 and the 30th leaves 0.
    for (const auto& [day, hour, text] :
         {std::tuple{10, 23, "月例会終了まで残り20日"}, {30, 12, "月例会終了まで残り0日"}}) {
        device.virtualClock->SetNow({QDate(2025, 4, day), QTime(hour, 0)});
        runtime->SetPaused(true);
        // Asking again during the pause must not add a second entry.
        LocalNotification::Instance().SetNotification(false);
        ASSERT_EQ(service.pending.size(), 1);
        EXPECT_EQ(service.pending[0].text, text);
        EXPECT_EQ(service.pending[0].fireTime, QDate(2025, 4, day).addDays(1).startOfDay());
        runtime->SetPaused(false);
        EXPECT_TRUE(service.pending.empty());
    }
}

TEST_F(Reminder, NeedsARunningTournamentAndTheSetting) {
    Launch(0);
    runtime->Quit();
    EXPECT_TRUE(service.pending.empty());

    Launch();
    store::SaveData::LocalNotification.Set(false);
    runtime->Quit();
    EXPECT_TRUE(service.pending.empty());
}

TEST_F(Reminder, OnlyTheUsersRefusalIsRemembered) {
    service.answer = PermissionStatus::NotificationsBlockedForApp;
    Launch();
    service.answer = PermissionStatus::RequestPending;
    Launch();
    EXPECT_TRUE(service.channels.isEmpty());
    service.answer = PermissionStatus::Allowed;
    Step(2);
    EXPECT_EQ(service.channels, QStringList{"channelId"});

    service.answer = PermissionStatus::Denied;
    Launch();
    Launch();
    // Four launches make three questions: after a block or a pending request the next launch asks
    // again, after a refusal it doesn't.
    EXPECT_EQ(service.asked, 3);
}
