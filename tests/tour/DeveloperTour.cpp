/*
 * Drives the developer panel through the running app, on the title and at the table. The tests set
 * the configuration switch before launching, then tap buttons by label or object name and take
 * pictures on the way. What the buttons did is read back from the local server's database, the
 * saved data and the state of the table.
 */
#include "rules/tile/HaiText.h"
#include "server/LocalServer.h"
#include "store/saved/SaveData.h"
#include "support/app/TableStories.h"
#include "tour/driver/Tour.h"

namespace {

TEST_P(Tour, DeveloperButtonsOnTheTitle) {
    device.configuration.Set("Developer/enabled", "true");
    Launch();
    RunFor(1);
    Tap("受け取る");
    Shot("developer");
    EXPECT_TRUE(IsShown("frameRate"));
    Tap("開発");
    Tap("メッシュを表示");
    Shot("developer-menu");
    // Leaving developer mode changes the scene, and both the button and the frame rate must be
    // gone afterwards.
    Tap("開発者モードを終了");
    FinishSceneChange();
    EXPECT_FALSE(IsShown("開発"));
    EXPECT_FALSE(IsShown("frameRate"));
}

TEST_P(Tour, DeveloperPostsATournamentGameAndReplaysTheTestHand) {
    device.configuration.Set("Developer/enabled", "true");
    Launch();
    RunFor(1);
    Tap("受け取る");
    const int tickets = store::SaveData::GetsureiKaiTicket();
    const auto games = [this] {
        return app->LocalServer()->Db().Query("SELECT * FROM event_games WHERE finished").size();
    };
    // Counted before the buttons are tapped, since only the difference is checked. The entry has
    // to go out before the result: together they use one ticket and add one finished game.
    const std::size_t before = games();
    Tap("開発");
    for (const char* button : {"月例会の参加を送る", "月例会の結果を送る"}) {
        Tap(button);
        RunFor(1);
    }
    EXPECT_EQ(games(), before + 1);
    EXPECT_EQ(store::SaveData::GetsureiKaiTicket(), tickets - 1);

    Tap("テスト牌譜を再生");
    FinishSceneChange();
    ASSERT_TRUE(RunUntil([&] { return Find<game::MahjongManager>().kyokuEnd; }, 120));
    Shot("developer-test-replay", 5);
    EXPECT_THAT(device.errors, testing::IsEmpty());
}

TEST_P(Tour, DeveloperPreviewsEffectsInMidHand) {
    device.configuration.Set("Developer/enabled", "true");
    Launch();
    stories::Stage(stories::kDanger);
    Open(scene::SceneName::Game);
    Tap("openDeveloperPanel");
    Tap("操作");
    // The level effects are previews, so the saved rank points must be the same after all three.
    const int points = store::SaveData::UserRankPoint();
    for (int number = 0; const char* button : {"レベル上昇の演出", "レベル下降の演出", "最大レベルの演出"}) {
        Tap(button);
        Shot(QString("developer-level%1").arg(++number), 2);
        // The rewards are closed after each preview, which clears the way to the next button.
        Tap(Find<online::AfterGame>().rewardsCloseButton);
    }
    EXPECT_EQ(store::SaveData::UserRankPoint(), points);

    Tap("評価のお願い");
    Shot("developer-review");
}

TEST_P(Tour, DeveloperForcesAWin) {
    device.configuration.Set("Developer/enabled", "true");
    Launch();
    stories::Stage(stories::kDanger);
    Open(scene::SceneName::Game);
    // Looked up afresh at each use, because restarting the hand changes the scene and a kept
    // reference could outlive its player.
    const auto user = [&]() -> table::Player& { return *Find<app::GameScreen>().User(); };
    const auto pick = [&](const QString& place, rules::IHai hai) {
        Tap(place);
        if (place == "tsumoDropDown") Shot("developer-picker");
        Tap("pick" + QString::fromUtf8(ToString(hai.HaiName())));
    };
    ASSERT_TRUE(RunUntil([&] { return user().AskedToDiscard(); }));
    Shot("developer-folded");
    Tap("openDeveloperPanel");

    Tap("解析");
    Tap("CPUの打牌順");
    Shot("developer-read-outs", 2);
    Tap("生成");
    Tap("カットの照合");
    RunFor(1);
    Tap("シャンテン表");
    Shot("developer-generators");
    Tap("中止");

    Tap("操作");
    // Sets the draw that will complete the starting hand chosen further down.
    pick("tsumoDropDown", rules::Hai("1z"));
    Shot("developer-controls");
    Tap("全員の手牌を開く");
    ScrollTo("牌リストの再作成");
    Shot("developer-switches");
    Tap("closeDeveloperPanel");
    Shot("developer-open-hands");
    Tap("openDeveloperPanel");

    Tap("配牌");
    int slot = 0;
    // Thirteen tiles fill startTile0 to startTile12. With 123m456p789s in place, 1122z waits for
    // 1z or 2z, so the forced 1z wins.
    for (rules::IHai hai : rules::Hand("123m456p789s1122z")) pick(QString("startTile%1").arg(slot++), hai);
    Tap(Find<devtools::MahjongDebugManager>().tehaiTargetToggle->At(0));
    Shot("developer-start-hand");
    Tap("この配牌で局をやり直す");
    FinishSceneChange();

    // The win can't be called until its button goes live after the restart.
    ASSERT_TRUE(RunUntil([&] { return user().nakiButton->Of(rules::NakiType::TsumoAgari).IsLive(); }));
    Shot("developer-forced");
    Tap("closeDeveloperPanel");
    Tap("callTsumoAgari");
    ASSERT_TRUE(RunUntil([&] { return user().mahjongManager.kyokuEnd; }));
    // A dealer's win on the very first draw is a yakuman: 16000 from each of three players, on top
    // of the starting 25000.
    EXPECT_EQ(user().Point(), 25000 + 48000);
}

}  // namespace
