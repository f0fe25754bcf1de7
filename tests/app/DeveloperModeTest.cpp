/*
 * Drives the developer tools, the panel at the table and the buttons on the title, and checks
 * their effect on the running game, the prefs, the files and the services. `SetUp` switches the
 * mode on in the configuration before launching. Most table tests then go through `Play()`, set up
 * tiles with `EditHand()` and deal them with `Redeal()`, because a hand that is edited reaches the
 * table only with the next deal. `PlayUntil()` carries such a hand on without further choices, and
 * the outcome is read from the table or from the debug log.
 */
#include "app/screens/TitleScreen.h"
#include "platform/Files.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"
#include "store/debug/IndexDictionary.h"
#include "store/saved/SaveData.h"
#include "support/app/AppTest.h"
#include "support/app/AtTheTable.h"
#include "support/app/TableStories.h"
#include "support/client/ClientTest.h"

namespace {

using game::MahjongManager;
using scene::SceneName;
using store::Debug;
using namespace testing;

// The drop-downs and the prefs hold a tile as the number of its kind, so tests can write "6z" and
// compare it with a stored integer.
int KindOf(std::string_view text) {
    return static_cast<int>(rules::Hai(text).HaiName());
}

class DeveloperMode : public AtTheTable<AppTest> {
protected:
    void SetUp() override {
        // Has to come before the launch: the tools are made while the app starts, as the first
        // test shows by clearing the configuration and restarting.
        device.configuration.Set("Developer/enabled", "true");
        Launch();
    }

    devtools::MahjongDebugManager& Panel() { return *Screen().developerPanel; }
    devtools::TitleTestButtons& Buttons() { return Find<devtools::TitleTestButtons>(); }

    /// A live game in which the user deals.
    void Play() {
        MahjongManager::Initialize();
        // Comes after `Initialize()` and before the scene opens, so that the deal already finds
        // the user as dealer and the first draw is the user's.
        MahjongManager::State().startUserBa = 0;
        game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
        Open(SceneName::Game);
        AwaitDraw();
    }
    void AwaitDraw() {
        // A failed assertion here leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(RunUntil([&] { return User().Drawn().has_value(); }));
        Step();
    }
    void EditHand(int seat, std::string_view text) {
        // The seat is chosen first, because the slot drop-downs show and store the hand of the
        // chosen seat. The slots are then filled from 0 in the order of the text, and slots beyond
        // its length keep what they had.
        Panel().tehaiTargetPlayerDropDown->Choose(seat);
        int slot = 0;
        for (rules::IHai hai : rules::Hand(text)) {
            Panel().tehaiDropDown->At(slot++)->Choose(static_cast<int>(hai.HaiName()));
        }
    }
    // Marks the seats whose edited hands are to be dealt, then restarts the hand. An empty list
    // deals anew without marking a seat.
    void Redeal(std::initializer_list<int> seats) {
        for (const int seat : seats) Panel().tehaiTargetToggle->At(seat)->Click();
        Panel().tehaiStartButton->Click();
        FinishSceneChange();
        AwaitDraw();
    }
    /// Passes every offer and discards the last tile, until the condition holds.
    bool PlayUntil(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                // An offer is answered before a discard is considered, so one step makes at most
                // one move. The condition is read after that move and can be met by it in the same
                // step.
                if (User().nakiButton->IsActive()) {
                    User().nakiButton->Of(rules::NakiType::NakiPass).Click();
                } else if (User().AskedToDiscard()) {
                    User().SelectionUpdate();
                    User().DaHaiSelect();
                }
                return condition();
            },
            600);
    }

    FakeServer fake{device};
};

TEST_F(DeveloperMode, NothingIsMadeAsShipped) {
    device.configuration = {};
    Restart();
    EXPECT_EQ(app->FrameRate(), nullptr);
    EXPECT_EQ(Find<app::TitleScreen>().testButtons, nullptr);
    Play();
    EXPECT_EQ(Screen().developerPanel, nullptr);
    EXPECT_THAT(Debug().LogList, IsEmpty());
}

TEST_F(DeveloperMode, SwitchingItOffTakesEverythingAway) {
    // Any value other than -1 would do; it shows below that switching off also clears a forced
    // draw.
    Debug().tsumoDebugID = 0;
    Buttons().offButton->Click();
    FinishSceneChange();
    EXPECT_EQ(Find<app::TitleScreen>().testButtons, nullptr);
    // The frame rate display still exists in this run and is only hidden, whereas a launch without
    // the mode does not make it at all.
    EXPECT_FALSE(app->FrameRate()->IsActive());
    EXPECT_EQ(Debug().tsumoDebugID, -1);
}

TEST_F(DeveloperMode, AStartHandIsSavedBySeatAndDealtOnce) {
    Play();
    EditHand(2, "19m19p19s1234567z");
    Panel().tehaiTargetPlayerDropDown->Choose(0);
    // Seat 0 was not edited, so its slot still shows option 0, while seat 2 has kept its own.
    // Slots 0 to 5 of that hand are the six terminals and slots 6 to 12 are 1z to 7z, which puts
    // 6z in slot 11.
    EXPECT_EQ(Panel().tehaiDropDown->At(11)->Value(), 0);
    EXPECT_EQ(device.prefs.GetInt("TEhAIPREFS_2_11"), KindOf("6z"));
    // A kind far outside the 34 options, left in another seat's prefs, must not hinder the restart
    // or the deal.
    device.prefs.SetInt("TEhAIPREFS_1_0", 99);

    Restart();
    Play();
    // Sorted, so that the comparison does not depend on the order in which the tiles were dealt.
    const auto dealt = [&] { return rules::ToString(rules::HaiUtility::Sort(Table().AllPlayer()[2]->Hand())); };
    Redeal({2});
    EXPECT_EQ(dealt(), "19m19p19s1234567z");
    // The retry deals again without the start button, and the edited hand must not come back.
    Table().Retry();
    FinishSceneChange();
    AwaitDraw();
    EXPECT_NE(dealt(), "19m19p19s1234567z");
}

TEST_F(DeveloperMode, AFifthCopyCannotBeDealt) {
    Play();
    // The text names 12 tiles, so slot 12 keeps its default, and that is where the fifth copy
    // comes from. The one tile is reported, and the hand is still dealt with 13.
    EditHand(0, "1111m23456789p");
    Redeal({0});
    EXPECT_THAT(Debug().LogList, Contains("設定できない手牌があったよ 1個"));
    EXPECT_EQ(User().Hand().size(), 13);
}

TEST_F(DeveloperMode, DrawsAndDiscardsAreForcedUntilSwitchedOff) {
    Play();
    Panel().SetDropDown();
    // Three suits of 9 kinds and 7 honours make 34.
    EXPECT_EQ(Panel().tsumoDropDown->Options().size(), 34);
    // The hand has a 2m to throw and no 7z, so a 7z found at this seat later can only have been
    // drawn.
    EditHand(1, "258m258p258s1234z");
    Panel().tsumoDropDown->Choose(KindOf("7z"));
    // Switches the forced draw off, which sets the id to -1 although 7z stays chosen. The redeal
    // below brings the switch back on.
    Panel().tsumoToggle->Click();
    EXPECT_EQ(Debug().tsumoDebugID, -1);
    Panel().tsumoTargetPlayerDropDown->Choose(1);
    Panel().dahaiDropDown->Choose(KindOf("2m"));
    Panel().dahaiTargetPlayerDropDown->Choose(1);
    Redeal({1});
    EXPECT_TRUE(Panel().tsumoToggle->IsOn());
    EXPECT_EQ(Panel().dahaiDropDown->Value(), KindOf("2m"));

    const game::PlayerBase& next = *Table().AllPlayer()[1];
    ASSERT_TRUE(PlayUntil([&] { return !next.daHaiAllList.empty(); }));
    Step(30);
    EXPECT_EQ(rules::ToString(next.daHaiAllList), "2m");
    EXPECT_TRUE(rules::HaiUtility::Find(next.GetAllTeHai(), rules::Hai("7z").Id()));
}

TEST_F(DeveloperMode, TheLogPagesWithinItsEndsAndBeginsAnewWithEachHand) {
    Play();
    EXPECT_TRUE(store::IndexDictionary::Current().Initialized);
    Panel().readOuts->At(0)->Click();
    const QString shanten = Panel().debugText->Text();
    // Both steps go far beyond the log's two pages and must stop at its ends: -9 at page 1, and 9
    // at page 2, which holds the read-out made above.
    Panel().ChengeLogIndex(-9);
    Step();
    EXPECT_EQ(Panel().logIndexPrint->Text(), "1/2");
    EXPECT_THAT(Panel().debugText->Text().toStdString(), StartsWith("ドラ牌は"));
    Panel().ChengeLogIndex(9);
    EXPECT_EQ(Panel().debugText->Text(), shanten);
    Redeal({});
    EXPECT_EQ(Panel().logIndexPrint->Text(), "1/1");
}

TEST_F(DeveloperMode, EveryReadOutWorksAtAnyMomentOfAHand) {
    stories::StageReplay(stories::kKans);
    Open(SceneName::Game);
    int frame = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Leaves 14 of 15 frames alone so that the hand can move on. The end of the hand is thus
        // noticed only on a fifteenth frame, after the buttons have been pressed once more.
        if (++frame % 15 != 0) return false;
        for (scene::Button* button : Panel().readOuts->All()) button->Click();
        return Table().kyokuEnd;
    }));
    for (const char* start : {"state ", "シミュレーション", "山牌\n0 ", "length", "東家 "}) {
        EXPECT_THAT(Debug().LogList, Contains(Property(&QString::toStdString, StartsWith(start))));
    }
}

TEST_F(DeveloperMode, TheSwitchesReachTheEngine) {
    Buttons().Test_FastKyokuEnd();
    Play();
    for (scene::Toggle* toggle : Panel().switches->All()) toggle->Click();
    // 123m, 456p and 789s are complete, and the forced 1z turns 1122z into a triplet and a pair,
    // so the user can win on the first draw.
    EditHand(0, "123m456p789s1122z");
    Panel().tsumoDropDown->Choose(KindOf("1z"));
    Redeal({0});
    EXPECT_EQ(rules::ToString(MahjongManager::State().doraHyoujiHaiList), "1m");
    EXPECT_THAT(Debug().LogList, Contains(Property(&QString::toStdString, HasSubstr("No."))));

    User().nakiButton->Of(rules::NakiType::TsumoAgari).Click();
    ASSERT_TRUE(RunUntil([&] { return Table().shukyoku; }));
    RunFor(1);
    EXPECT_THAT(Debug().LogList, Contains("箱てん"));
    // With the switches flipped, neither the record nor the result goes to the server; the record
    // is looked for in a local file instead.
    EXPECT_THAT(fake.Sent("InsertPaifu") + fake.Sent("InsertKyokuResultNewNew"), IsEmpty());
    const auto saved = platform::ReadFile(device.device->dataPath + store::MahjongDebugManager::kLocalRecordFile);
    EXPECT_TRUE(saved && saved->startsWith(game::ReproductionManager::Data().GetStringFormat().toUtf8()));
}

TEST_F(DeveloperMode, AReplayGoesOnLiveFromAnyFrame) {
    // Makes 15 runs, leaving the replay after 60, 83, 106 and so on up to 382 frames, so that the
    // change to live play falls on many different moments.
    for (int frames = 60; frames < 400; frames += 23) {
        stories::StageReplay(stories::kKans);
        Open(SceneName::Game);
        Step(frames);
        Panel().ChengePlayModeDebugForce();
        const int turn = User().turnCount;
        // The hand must either end or reach at least two more of the user's turns, which shows
        // that play does not stall after the change.
        EXPECT_TRUE(PlayUntil([&] { return Table().kyokuEnd || User().turnCount > turn + 1; })) << frames;
        EXPECT_TRUE(Table().reproductionOffObjes->IsActive());
    }
}

TEST_F(DeveloperMode, TheSKeySavesTheGame) {
    Play();
    app->Runtime().nextInput.keysDown = {Qt::Key_S};
    Step();
    EXPECT_FALSE(store::SaveData::RestartHalfwayData().isEmpty());
}

TEST_F(DeveloperMode, TheTitlesButtonsReachTheServices) {
    RunFor(1);
    Buttons().Test_DefectReportSend();
    Buttons().Test_UpdateTutorialProgress(3);
    RunFor(1);
    EXPECT_EQ(Buttons().outcome->Text(), "不具合報告：success");
    // `value(0)` yields an empty default when nothing was sent, so the check fails instead of
    // reading past the list.
    EXPECT_TRUE(fake.Sent("UpdateTutorialProgress").value(0).contains("progress=3"));

    Buttons().TestLocalNotification();
    EXPECT_EQ(device.virtualNotifications->pending.size(), 1);

    device.configuration.Set("Links/market", "https://store.example/app?id=1");
    Buttons().Test_Referrer();
    // The link has a query already, so the referrer is joined to it with an ampersand and not with
    // a second question mark.
    EXPECT_THAT(device.virtualDevice->opened, ElementsAre(QUrl("https://store.example/app?id=1&referrer=test")));

    store::SaveData::LoginBonusProgress.Set(5);
    Buttons().Test_ResetLoginBonus();
    EXPECT_EQ(store::SaveData::LoginBonusProgress(), 1);
}

}  // namespace
