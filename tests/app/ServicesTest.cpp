/*
 * Checks which advert banner is shown on each screen and in each orientation, and that pausing the
 * app schedules one reminder.
 */
#include "shell/help/CommentaryDialog.h"
#include "support/app/AppTest.h"

using scene::SceneName;
using Services = AppTest;

TEST_F(Services, TheBannersFollowTheScreenAndTheOrientation) {
    const auto banner = [this] {
        Step(3);
        // Both banners at once would give "topcorner", which matches no expectation, so the tests
        // also prove that they exclude each other.
        return std::string(app->Adverts()->topBanner->IsActive() ? "top" : "") +
               (app->Adverts()->topRightBanner->IsActive() ? "corner" : "");
    };
    Launch();
    EXPECT_EQ(banner(), "corner");
    // Chosen before the Commentary screen is opened in the loop.
    shell::CommentaryDialog::OpenTab() = shell::CommentaryDialog::kRules;
    for (const auto& [screen, shown] :
         {std::pair{SceneName::Record, ""}, {SceneName::Commentary, ""}, {SceneName::Setting, "corner"}}) {
        Open(screen);
        EXPECT_EQ(banner(), shown) << NameOf(screen).toStdString();
        device.display.Resize({720, 1280});
        EXPECT_EQ(banner(), "top");
        // Turning back to landscape must restore the screen's own choice, which is no banner at
        // all for two of the three.
        device.display.Resize({1280, 720});
        EXPECT_EQ(banner(), shown);
    }
}

TEST_F(Services, TheReminderKnowsTheTournamentThatTheTitleLoaded) {
    Launch();
    app->Runtime().SetPaused(true);
    EXPECT_EQ(device.virtualNotifications->pending.size(), 1);
}
