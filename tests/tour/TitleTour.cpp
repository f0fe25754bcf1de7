/*
 * Drives the title screen through the Tour fixture, once per orientation. A test first puts saved
 * data, network state or server answers in place, then launches the app, taps items by the text
 * they show, and takes pictures or checks the active scene. What is set before Launch() is there
 * from the first frame. Remote settings are changed afterwards on the running app, and the title
 * is opened again to show them.
 */
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "shell/title/TitleManager.h"
#include "support/app/SuspendedGame.h"
#include "support/client/ClientTest.h"
#include "tour/driver/Tour.h"

using scene::SceneName;
using shell::TitleManager;

TEST_P(Tour, TitleLeadsEverywhereInOneTap) {
    Launch();
    Tap("受け取る");
    Shot("main", 1);
    const std::pair<const char*, SceneName> ways[] = {
        {"ヘルプ", SceneName::Commentary},       {"牌譜TV", SceneName::TV},     {"戦績", SceneName::Record},
        {"成績グラフ", SceneName::RecordGrapth}, {"設定", SceneName::Setting},  {"月例会", SceneName::GetsureiKai},
        {"一局戦", SceneName::Ikkyokusen},       {"対局開始", SceneName::Game},
    };
    for (const auto& [name, screen] : ways) {
        Open(SceneName::Title);
        // Tap() clicks a point in the window, so an active prompt lying over the item would take
        // the click instead.
        for (scene::Object* prompt : Find<TitleManager>().exitObjectList) prompt->SetActive(false);
        Tap(name);
        EXPECT_EQ(ActiveScene(), screen) << name;
    }
}

TEST_P(Tour, TitleWithEverythingThatTheServerCanAdd) {
    device.configuration.Set("Links/fullEdition", "https://example.org/full");
    store::SaveData::UserRankPoint.Set(100'000);
    Launch();
    Tap("受け取る");
    client::Remote().TitleGetsureiKaiType = 2;
    client::Remote().VideoIcon_CommentFlag = true;
    client::Remote().VideoIcon_CommentText = "欠片を集めて月例会に参加しよう！";
    Open(SceneName::Title);
    Shot("full", 1);
    Tap("本格版はこちら");
    EXPECT_THAT(device.virtualDevice->opened, testing::ElementsAre(QUrl("https://example.org/full")));
}

TEST_P(Tour, TitleOffline) {
    device.virtualHttp->online = false;
    store::SaveData::UserRankPoint.Set(470);
    Launch();
    Shot("offline", 1);
    EXPECT_TRUE(IsShown("通信できないため\n参加できません"));
}

TEST_P(Tour, TitleResumeOffer) {
    SaveSuspendedGame();
    Launch();
    Tap("受け取る");
    Tap("対局開始");
    Shot("resume");
    Tap("再開しない");
    Shot("discard");
    Tap("キャンセル");
    Tap("再開する");
    EXPECT_EQ(ActiveScene(), SceneName::Game);
}

TEST_P(Tour, TitleResumeOfferOfATournament) {
    FakeServer fake(device);
    // The test keeps this handle to change the answer later: it is left as it is for the first
    // picture, then overwritten with a finished 500.
    const auto answer = fake.Respond("GetGetsureiKai", {});
    store::SaveData::AppRateFlg.Set(1);
    SaveSuspendedGame(1);
    Launch();
    Tap("受け取る");
    Restart();
    Tap("対局開始");
    Shot("resume-waiting");
    Tap("OK");

    *answer = {true, 500, "down"};
    Step(2);
    Tap("対局開始");
    Shot("resume-no-tournament");
    Tap("再開しない");
    Shot("discard-tournament");

    client::GetsureiKaiJson later;
    // The game was saved with 1 and the server now answers with event 2, so the last picture shows
    // the offer for an event that is over.
    later.eventId = 2;
    fake.Answer("GetGetsureiKai", later);
    Open(SceneName::Title);
    Tap("対局開始");
    Shot("resume-event-over");
}

// A save that can't be made is told over whatever screen is shown, once, until the player taps it away.
TEST_P(Tour, TitleAndTableWhenProgressCantBeKept) {
    Launch();
    Tap("受け取る");
    const QString blocked = device.device->dataPath + "/blocked";
    // The result is false when the write works. A plain file then stands where the store below
    // needs a folder, so its Save() must fail.
    ASSERT_FALSE(platform::ReplaceFile(blocked, "a file where a folder should be"));
    platform::KeyValueStore unsaved(blocked + "/saved.json");
    unsaved.SetInt("count", 1);
    EXPECT_FALSE(unsaved.Save());
    // With nothing waiting, value(0) gives an empty string, and the next check fails without
    // reading past the end of the list.
    const QString told = platform::Trouble().Waiting().value(0);
    EXPECT_TRUE(told.contains("is not a folder")) << told.toStdString();
    RunFor(0.5);
    Shot("cant-keep", 1);
    Tap("対局開始");
    ASSERT_EQ(ActiveScene(), SceneName::Game);
    Shot("cant-keep-table", 3);
    Tap(told);
    EXPECT_TRUE(platform::Trouble().Waiting().isEmpty());
    EXPECT_FALSE(IsShown(told));
}
