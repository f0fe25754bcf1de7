/*
 * Takes the screens for recorded hands and yaku videos through their states: empty, loading,
 * failed, filled, confirming and playing. A fake server stands in for the list of hands, and
 * ManyHands() fills it with varied entries to strain the layout. The tests reach the buttons
 * through PaifuTvManager, and the playback test then follows the game screen until the hand ends.
 */
#include "app/screens/GameScreen.h"
#include "online/tv/PaifuTvManager.h"
#include "support/client/ClientTest.h"
#include "support/online/TvHands.h"
#include "tour/driver/Tour.h"

using online::PaifuTvManager;
using scene::SceneName;

namespace {

/// Every class of hand, and the longest texts that real games give.
client::PaifuPicUpJson ManyHands() {
    const QStringList classes = {"満貫 ", "跳満 ", "倍満 ", "三倍満 ", "数え役満 ", "役満 ", "ダブル役満 ", " "};
    client::PaifuPicUpJson json = tv::List({});
    for (int index = 0; index < 2 * classes.size(); ++index) {
        game::HandScript script = tv::Mangan();
        // The lead swings with the index while the four scores always add up to 100,000. Index 5
        // gives 1 * 5 * 2300 = 11,500, so 36,500 and 13,500. Index 15 gives -34,500, which puts
        // the first player at -9,500.
        const int lead = (index % 3 - 1) * index * 2300;
        script.kyoku = 1 + index % 4;
        // Every fourth hand gets a count of two digits, from 12 to 24. The others have 0 or 1.
        script.honba = index % 4 == 2 ? 10 + index : index % 2;
        script.points = {25000 + lead, 25000 - lead, 24000, 26000};
        client::PaifuPicUpDto dto = tv::Entry(1 + index * index * index, script.ToRecord());
        dto.description = classes[index % classes.size()];
        dto.filterYaku = tv::Flags({static_cast<rules::YakuName>(2 * index + 1)});
        // The tags would vanish from the picture if the name were drawn as rich text.
        dto.userName = "<h1>とても長い名前</h1>";
        json.paifuPicUpList->push_back(dto);
    }
    return json;
}

}  // namespace

TEST_P(Tour, TvWithoutHands) {
    Launch();
    Open(SceneName::TV);
    auto& tv = Find<PaifuTvManager>();
    Shot("empty");

    FakeServer fake(device);
    // The answer is held back until done is set, which leaves time to picture the loading state
    // before the 500 arrives.
    const auto slow = fake.Respond("GetPaifuPicUp", {false, 500, "down", {}});
    Tap("高得点");
    Shot("loading");
    slow->done = true;
    Shot("error");
    Tap(tv.errorDialog->closeButton);
    Shot("failed");

    fake.Answer("GetPaifuPicUp", client::PaifuPicUpJson());
    // Leaving for the other list and coming back opens this one anew, with the empty answer.
    Tap("役別");
    Tap("高得点");
    Shot("high-score-empty");

    Tap("back");
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), SceneName::Title);
}

TEST_P(Tour, TvLists) {
    Launch();
    FakeServer fake(device);
    client::PaifuPicUpJson hands = ManyHands();
    hands.paifuPicUpList->push_back(tv::Entry(0, [](auto& dto) { dto.ver = "99"; }));
    fake.Answer("GetPaifuPicUp", hands);
    for (const char* key : {"picupview20", "picupview21"}) device.prefs.SetInt(key, 1);

    Open(SceneName::TV);
    auto& tv = Find<PaifuTvManager>();
    Shot("version");
    PressBack();
    Shot("yaku");
    Tap(tv.nodeList->At(14)->button);
    Shot("yaku-confirmation");
    Tap("キャンセル");

    Tap("高得点");
    Shot("high-score");
    Tap(tv.nodeList->At(6)->button);
    Shot("high-score-confirmation");
    Tap(tv.decisionButton);
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), SceneName::Game);
    Shot("tv-replay", 1.5);
}

TEST_P(Tour, TvYakuVideos) {
    Launch();
    Open(SceneName::Commentary);
    auto& tv = Find<PaifuTvManager>();
    Tap("役動画");
    Shot("videos");
    ScrollTo(tv.moreTvNode);
    Shot("videos-end");
    Tap(tv.moreTvNode);
    RunFor(0.2);
    EXPECT_FALSE(IsShown(tv.moreTvNode));

    Tap(tv.nodeList->At(1)->button);
    Shot("videos-confirmation");
    PressBack();
    EXPECT_FALSE(IsShown(tv.decisionButton));
    EXPECT_TRUE(IsShown(tv.nodeList->At(1)->button));
}

TEST_P(Tour, TvAVideoFromStartToEnd) {
    Launch();
    Open(SceneName::Commentary);
    Tap("役動画");
    Tap("三槓子");
    Tap("再生する");
    FinishSceneChange();
    auto& screen = Find<app::GameScreen>();
    // The video is of a hand with three quads, so the third meld marks a point well into play.
    ASSERT_TRUE(RunUntil([&] { return screen.User()->Melds().size() == 3; }));
    Shot("video-playing", 1);
    ASSERT_TRUE(RunUntil([&] { return screen.mahjongManager->kyokuEnd; }));
    Shot("video-won", 4);
    Tap(screen.dialogs->handEnd->nextButton);
    Shot("video-points", 2);
    Tap(screen.dialogs->handEnd->nextButton);
    FinishSceneChange();
    // Scrolling throws when the text isn't found, so this also checks that the played video is
    // marked.
    ScrollTo("視聴済み");
    Shot("videos-seen");
}
