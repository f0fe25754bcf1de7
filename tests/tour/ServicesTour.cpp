#include "services/TitlePrompts.h"
#include "services/advert/AdVideo.h"
#include "tour/driver/Tour.h"

TEST_P(Tour, RewardedVideo) {
    Launch();
    services::RewardedVideo::Instance().UseAdVideo = true;
    ASSERT_TRUE(RunUntil(services::RewardedVideo::VideoReadey));
    int rewards = 0;
    services::RewardedVideo::ShowVideo([&] { ++rewards; });
    Shot("advert-video", 2.2);
    Tap(app->Adverts()->fullScreen->closeButton);
    RunFor(5);
    EXPECT_EQ(rewards, 0);
}

TEST_P(Tour, InvitationInTheHelp) {
    services::InductionMahjongDialog::InductionMahjongSceneCount.Set(9);
    Launch();
    Open(scene::SceneName::Commentary);
    Shot("invitation");
    Tap("閉じる");
    EXPECT_FALSE(IsShown("挑戦する"));
}
