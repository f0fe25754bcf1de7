/*
 * Plays scripted hands on a virtual device and reads back what the table's dialogs show: toasts,
 * wait preview, win pages, point change, standings and defect report. A test stages or replays a
 * hand, which puts the table and its dialogs on the screen, runs it to its end if need be, then
 * presses the buttons of `flow` and compares texts. The hand's data and mode live in static
 * managers, so they are set before the table is mounted. Time passes only as the test runs it,
 * which lets the tests look just before and just after a limit.
 */
#include "table/dialogs/TableDialogs.h"

#include <limits>
#include <map>

#include "client/remote/RemoteSettings.h"
#include "client/request/Form.h"
#include "client/request/Url.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"
#include "support/scene/SceneTest.h"
#include "support/table/FinishedHands.h"
#include "table/dialogs/aids/ReachInfoDialog.h"

namespace table {
namespace {

using game::MahjongManager;
using game::ReproductionManager;
using testing::ElementsAre;

/// A table whose four seats follow a script.
class TableDialogsTest : public SceneTest {
protected:
    // The record and the mode must be in place before `SitDown`, since a mounted object wakes at
    // once.
    void Stage(const game::HandScript& script) {
        MahjongManager::InitializeStagedHand(script.ToRecord());
        ReproductionManager::SetMode(game::ReproductionManageType::Record);
        SitDown();
    }
    // Unlike `Stage`, this also stores the record in `ReproductionManager::Data()` and chooses the
    // play mode, again before the table wakes.
    void Replay(const game::ReproductionKyokuData& record) {
        ReproductionManager::Data() = record;
        MahjongManager::InitializeReproductionPlayMode(record);
        ReproductionManager::SetMode(game::ReproductionManageType::Play);
        SitDown();
    }
    // The dialogs take the table by reference, so it is mounted first. `flow` can be read right
    // after the second mount because the dialogs have woken by then.
    void SitDown() {
        table = &Mount<MahjongManager>();
        dialogs = &Mount<TableDialogs>(*table);
        flow = dialogs->handEnd;
    }
    // The hand has 300 seconds to end. A failed assertion leaves only this method, so the lines
    // after the call still run.
    void Finish() {
        ASSERT_TRUE(RunUntil([&] { return table->kyokuEnd; }, 300));
    }
    void Play(const game::HandScript& script) {
        Stage(script);
        Finish();
    }
    // `WinResult` is null when no winner's page is open, as after the last winner or during a
    // peek, so call this only while a page shows.
    ResultDialog& Win() { return *flow->WinResult(); }

    // Each row becomes "name|points", so the empty row between the dora and the sticks reads "|".
    QStringList Rows() {
        QStringList rows;
        for (const ResultNode* row : Win().content->All()) rows << row->pointName->Text() + "|" + row->point->Text();
        return rows;
    }
    /// The winning hand as it is laid out, a blank before each column that stands apart.
    std::string HandRow() {
        // Starting with one empty group keeps `groups.back()` valid when the first column has no
        // padding.
        std::vector<rules::HaiList> groups(1);
        for (const ResultMentsuNodeRoot* column : Win().resultMentsuDialog->mentsuContent->All()) {
            if (column->Padding() > 0) groups.emplace_back();
            if (column->IsActive()) std::ranges::copy(column->HaiList(), std::back_inserter(groups.back()));
        }
        std::string text;
        for (const rules::HaiList& group : groups) text += (text.empty() ? "" : " ") + rules::ToString(group);
        return text;
    }
    QStringList PointRows() {
        QStringList rows;
        for (const PointChengeNode* row : flow->pointChengeDialog->pointChengeNode->All()) {
            rows << QStringList{row->rankText->Text(), row->pointChengeText->Text(), row->point->Text()}.join(' ');
        }
        return rows;
    }
    // The list also holds nodes without a live toast, which are left out. The order is that of the
    // nodes.
    QStringList Toasts() {
        QStringList texts;
        for (const NoticeDialogNode* toast : dialogs->noticeDialog->nodeList->All()) {
            if (toast->IsLive()) texts << toast->text->Text();
        }
        return texts;
    }

    // All three are null until `SitDown` has run, through `Stage`, `Replay` or `Play`.
    MahjongManager* table = nullptr;
    TableDialogs* dialogs = nullptr;
    HandEndFlow* flow = nullptr;
};

TEST_F(TableDialogsTest, AFifthToastEvictsTheNewestAndAllLeaveInRealTime) {
    Stage(FinishedHands::Draw());
    for (const char* text : {"a", "b", "c", "d", "e"}) NoticeDialog::Instance()->SetUp(text);
    // Four toasts are the limit: "e" pushes out "d", the newest, while the older three stay. The
    // debug text still records all five.
    EXPECT_THAT(Toasts(), ElementsAre("a", "b", "c", "e"));
    EXPECT_EQ(MahjongManager::State().DebugSendString, "a\nb\nc\nd\ne\n");

    // At ten times the speed, scaled time would end the toasts long before 2.4 seconds. They are
    // still there then and gone at 2.6, so their 2.5 seconds ignore the time scale.
    scene::SetTimeScale(10);
    RunFor(2.4);
    EXPECT_EQ(Toasts().size(), 4);
    RunFor(0.2);
    EXPECT_FALSE(dialogs->noticeDialog->IsActive());

    // In the tutorial `Toast` shows nothing.
    MahjongManager::State().TutorialMode = true;
    dialogs->Toast("f");
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(TableDialogsTest, ToastsThatTheTableHasNoRoomForWaitTheirTurn) {
    Stage(FinishedHands::Draw());
    NoticeDialog& notices = *dialogs->noticeDialog;
    notices.SetRoom(2);
    for (const char* text : {"a", "b", "c"}) notices.SetUp(text);
    // Each toast's place, -1 for one that waits.
    const auto places = [&] {
        std::map<QString, int> places;
        for (const NoticeDialogNode* toast : notices.nodeList->All()) {
            if (toast->IsLive()) places[toast->text->Text()] = toast->Slot();
        }
        return places;
    };
    using Places = std::map<QString, int>;
    // With room for two the newest toasts get the places and the oldest waits.
    EXPECT_EQ(places(), (Places{{"a", -1}, {"b", 0}, {"c", 1}}));

    // Only time spent in a place counts: b and c now have 0.5 seconds left, while a keeps its full
    // 2.5. When d comes, b goes back to waiting with its 0.5.
    RunFor(2);
    notices.SetUp("d");
    EXPECT_EQ(places(), (Places{{"a", -1}, {"b", -1}, {"c", 0}, {"d", 1}}));
    notices.SetUp("e");  // one too many takes the place of the newest, not of one that waits
    EXPECT_EQ(places(), (Places{{"a", -1}, {"b", -1}, {"c", 0}, {"e", 1}}));
    RunFor(0.6);
    EXPECT_EQ(places(), (Places{{"a", -1}, {"b", 0}, {"e", 1}})) << "c has had its 2.5 seconds";

    notices.SetRoom(3);
    EXPECT_EQ(places(), (Places{{"a", 0}, {"b", 1}, {"e", 2}}));
    RunFor(0.5);
    EXPECT_EQ(places(), (Places{{"a", 0}, {"e", 1}})) << "b had half a second left of its time";
    // By now e has been shown for 0.6 + 0.5 + 1.5 = 2.6 seconds and is gone. a got its place only
    // when the room grew to three, so it has used 2.0.
    RunFor(1.5);
    EXPECT_EQ(places(), (Places{{"a", 0}}));
    // Without room a's clock stands still, so ten seconds cost it nothing and 0.5 remain.
    notices.SetRoom(0);
    RunFor(10);
    EXPECT_EQ(places(), (Places{{"a", -1}}));
    notices.SetRoom(4);
    RunFor(0.4);
    EXPECT_EQ(places(), (Places{{"a", 0}})) << "a has been shown for 2.4 seconds";
    RunFor(0.2);
    EXPECT_TRUE(places().empty());
    EXPECT_FALSE(notices.IsActive());
}

// The longest toast takes 264 pixels in one line of 12-pixel letters. Two slots side by side are 8 pixels apart.
TEST(NoticeSlots, EachRoomHoldsAsManyOfTheLongestToastAsFitWhole) {
    const NoticeLetters letters{.letter = 12, .span = 264};
    // A slot is 15 high for each line plus 8: 23 for one line, 38 for two and 53 for three.
    const auto slot = [](double x, double y, double width, int lines, bool wide = false) {
        return NoticeSlot{QRectF(x, y, width, lines * 15 + 8), lines, wide};
    };
    // In the second case each column is (400 - 8) / 2 = 196 wide, and the second starts at 196 + 8
    // = 204. Rows lie 3 apart, so the second starts at 38 + 3 = 41 and ends at 79, within the 80.
    // A room that stands on its foot fills from below: 100 + 100 - 53 = 147.
    const struct {
        const char* name;
        std::vector<NoticeRoom> rooms;
        std::vector<NoticeSlot> slots;
    } cases[] = {
        {"a line's height, wide enough for the sign and the words", {{{0, 0, 400, 23}}}, {slot(0, 0, 400, 1, true)}},
        {"as high again: two columns hold more",
         {{{0, 0, 400, 80}}},
         {slot(0, 0, 196, 2), slot(204, 0, 196, 2), slot(0, 41, 196, 2), slot(204, 41, 196, 2)}},
        {"a narrow column, in three lines", {{{0, 0, 120, 100}}}, {slot(0, 0, 120, 3)}},
        {"standing on its foot", {{{10, 100, 120, 100}, true}}, {slot(10, 147, 120, 3)}},
        {"the rooms in order",
         {{{10, 100, 120, 100}, true}, {{0, 0, 400, 23}}},
         {slot(10, 147, 120, 3), slot(0, 0, 400, 1, true)}},
        {"too narrow for a letter beside the margins", {{{0, 0, 30, 500}}}, {}},
        {"too low, or upside down", {{{0, 0, 400, 22}}, {{0, 0, 400, -10}}}, {}},
    };
    for (const auto& [name, rooms, slots] : cases) {
        const std::vector<NoticeSlot> found = NoticeDialog::SlotsIn(rooms, letters, 8);
        EXPECT_EQ(found.size(), slots.size()) << name;
        // The smaller count keeps the index inside both lists when the sizes differ, and the
        // remaining cases still run.
        for (std::size_t i = 0; i < std::min(found.size(), slots.size()); ++i) {
            EXPECT_EQ(found[i].area, slots[i].area) << name << " " << i;
            EXPECT_EQ(found[i].lines, slots[i].lines) << name << " " << i;
            EXPECT_EQ(found[i].wide, slots[i].wide) << name << " " << i;
        }
    }
    EXPECT_FALSE(NoticeDialog::Longest().contains('\n'));

    // Measures that make no sense give no slot or slots of a line at least, and no room more than a hundred rows.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(NoticeDialog::SlotsIn({{{0, 0, kNone, 100}}, {{0, 0, 120, kNone}}}, letters, 8).empty());
    EXPECT_TRUE(NoticeDialog::SlotsIn({{{0, 0, 120, 100}}}, {.letter = kNone, .span = 264}, 8).empty());
    // One-line slots are 23 high and 3 apart, so three rows end at 75 and a fourth would need 101.
    // Two columns of three make six.
    EXPECT_EQ(NoticeDialog::SlotsIn({{{0, 0, 120, 100}}}, {.letter = 12, .span = -50}, 8).size(), 6);
    // Two columns of the hundred rows allowed make 200.
    EXPECT_EQ(NoticeDialog::SlotsIn({{{0, 0, 400, 1e9}}}, letters, 8).size(), 200);
}

TEST_F(TableDialogsTest, TheRoomsThatTheTableLeavesDecideWhichToastsShowAndWhoseTimeRuns) {
    Stage(FinishedHands::Draw());
    NoticeDialog& notices = *dialogs->noticeDialog;
    const auto room = [](double width, double height, bool standing = false) {
        return QVariantMap{{"x", 10}, {"y", 100}, {"width", width}, {"height", height}, {"standing", standing}};
    };
    notices.SetRooms({room(120, 100), room(120, 100, true)}, 12, 264, 8);
    ASSERT_EQ(notices.Places().size(), 2);
    const QVariantMap foot = notices.Places()[1].toMap();
    // The room spans 100 to 200 and stands on its foot, so its slot ends at 200; laid from the
    // top, a slot of 53 would end at 153.
    EXPECT_EQ(foot["y"].toDouble() + foot["height"].toDouble(), 200);
    EXPECT_EQ(foot["lines"].toInt(), 3);
    EXPECT_FALSE(foot["wide"].toBool());

    for (const char* text : {"a", "b", "c"}) notices.SetUp(text);
    // Gives a number for each node in list order: its place, -1 for a toast that waits and -2 for
    // a node without a live toast.
    const auto slots = [&] {
        std::vector<int> slots;
        for (const NoticeDialogNode* toast : notices.nodeList->All())
            slots.push_back(toast->IsLive() ? toast->Slot() : -2);
        return slots;
    };
    EXPECT_EQ(slots(), (std::vector{-1, 0, 1}));
    RunFor(2.6);
    EXPECT_EQ(slots(), (std::vector{0, -2, -2})) << "a waited, with all its time";
    // a took the place freed at 2.5 seconds, so it has now been shown for 0.1 + 2.3 = 2.4 seconds
    // and is still there.
    RunFor(2.3);
    EXPECT_EQ(slots(), (std::vector{0, -2, -2}));

    // No room for a letter: the toast waits as long as the table has none.
    notices.SetRooms({room(30, 500)}, 12, 264, 8);
    EXPECT_TRUE(notices.Places().empty());
    RunFor(10);
    EXPECT_EQ(slots(), (std::vector{-1, -2, -2}));
    notices.SetRooms({room(400, 23)}, 12, 264, 8);
    EXPECT_TRUE(notices.Places()[0].toMap()["wide"].toBool());
    // The ten seconds without room did not count, and 2.4 + 0.3 is past the 2.5 seconds.
    RunFor(0.3);
    EXPECT_FALSE(notices.IsActive());
}

TEST_F(TableDialogsTest, ARonHoldsTheHandAndBlinksTheTileWonOn) {
    Stage(FinishedHands::TripleRon());
    ASSERT_TRUE(RunUntil([&] { return dialogs->textEffect->animationEffect->IsActive(); }));
    EXPECT_EQ(dialogs->textEffect->Seat(), 1);
    // The tile won on is the user's latest discard, hence the last of `daHaiAllList`. Its mark
    // going off within a second shows the blink, and the hand must not have ended by then.
    const auto* won = table->User().seatTiles->GetTargetHaiBase(table->User().daHaiAllList.back());
    EXPECT_TRUE(RunUntil([&] { return !won->attentionObject->IsActive(); }, 1));
    EXPECT_FALSE(table->kyokuEnd);
    Finish();
    EXPECT_FALSE(dialogs->textEffect->filter->IsActive());
}

TEST_F(TableDialogsTest, TheWaitPreviewCountsWhatIsUnseenAndWarnsOfFuriten) {
    Stage({.hands = {"123m456p2345s111z"}, .moves = "+6s -", .dora = "2s"});
    ASSERT_TRUE(RunUntil([&] { return table->User().Drawn().has_value(); }));
    auto& preview = Mount<ReachInfoDialog>();
    // Lists what `SetInfo` answers for discarding `tile`, then each wait with its count and
    // colour. The answer is 1 for a wait, 0 for a furiten one and -1 when the discard leaves no
    // wait.
    const auto hover = [&](const char* tile) {
        const auto hai = rules::HaiUtility::Find(table->User().GetAllTeHai(), rules::Hai(tile).Id());
        QStringList shown{QString::number(preview.SetInfo(*table, table->User(), hai.value()))};
        for (const ResultMentsuNodeRoot* column : preview.nodeList->All()) {
            if (!column->IsActive()) continue;
            shown << QString::fromStdString(rules::ToString(column->HaiList())) + " " + column->machiCountText->Text() +
                         " " + column->resultMentsuNode->At(0)->Color();
        }
        return shown;
    };
    // Without 6s the hand waits with 2345s. Of the four 2s one is in the hand and one is the dora
    // indicator, which leaves 2; of the 5s only the one in the hand is seen, which leaves 3.
    EXPECT_THAT(hover("6s"), ElementsAre("1", "2s 2 #ffffff", "5s 3 #ffffff"));
    // The indicator 2s makes 3s the dora, hence its other colour.
    EXPECT_THAT(hover("2s"), ElementsAre("1", "3s 3 #fff581", "6s 3 #ffffff"));
    EXPECT_FALSE(preview.furitenWaring->IsActive());
    EXPECT_THAT(hover("1m"), ElementsAre("-1"));

    // With both waits among the user's own discards the preview turns furiten, and the warning
    // colour replaces even that of the dora.
    table->User().daHaiAllList = rules::Hand("36s");
    EXPECT_THAT(hover("2s"), ElementsAre("0", "3s 3 #ff8080", "6s 3 #ff8080"));
    EXPECT_TRUE(preview.furitenWaring->IsActive());
}

TEST_F(TableDialogsTest, TheWaitPreviewLingersForTheNextTile) {
    auto& preview = Mount<ReachInfoDialog>();
    // `Close(true)` leaves the preview up for about a second. Opening it within that time cancels
    // the closing, so it is still there after 1.8 seconds, and the next close starts its wait
    // anew.
    preview.Close(true);
    RunFor(0.9);
    preview.Open();
    RunFor(0.9);
    EXPECT_TRUE(preview.IsActive());
    preview.Close(true);
    RunFor(1.1);
    EXPECT_FALSE(preview.IsActive());
}

TEST_F(TableDialogsTest, AWinListsItsYakuThenItsDoraThenItsSticks) {
    Play(FinishedHands::LongWin());
    // The first six rows are the yaku. The five dora are two 2p, two 7p from the ura indicator and
    // the red five. The user's own riichi stick joins the 1000 deposited, and two counters are
    // worth 300 each.
    EXPECT_THAT(Rows().mid(6), ElementsAre("ドラ5|5翻", "|", "リー棒 2本|+2000点", "積み棒 2本|+600点"));
    EXPECT_EQ(Win().topText->Text(), "東一局");
    EXPECT_EQ(Win().winPlayerPointText->Text(), "48000点");
    EXPECT_EQ(Win().tenboInfo->text100->Text(), "02");
    EXPECT_TRUE(Win().resultMentsuDialog->uraDoraRoot->IsActive());
    // The last column is the winning 7p, to which the ura indicator 6p points.
    EXPECT_EQ(Win().resultMentsuDialog->mentsuContent->All().back()->UraDora(), 1);
}

TEST_F(TableDialogsTest, SwitchingTabsDoesNotCutTheLayOutShort) {
    Play(FinishedHands::MeldedWin());
    // The first press opens the fu tab while the tiles are still being laid out and the second
    // returns, yet the whole hand must appear and the sound play just once.
    Win().chengeInfoText->Click();
    EXPECT_TRUE(Win().resultFuInfoDialog->IsLive());
    RunFor(1);
    Win().chengeInfoText->Click();

    EXPECT_EQ(HandRow(), "777z 5z 1111m 2222p 234s 5z");
    EXPECT_EQ(device.virtualAudio->played["lineup"], 1);
    EXPECT_EQ(Win().resultMentsuDialog->mentsuContent->At(0)->Dora(), 2) << "two indicators point to it";
    QStringList calls;
    for (const auto* column : Win().resultMentsuDialog->mentsuContent->All()) calls << column->CallName();
    // Columns that are not calls give empty names, and `simplified` removes the extra blanks that
    // these leave in the joined text.
    EXPECT_EQ(calls.join(' ').simplified(), "暗カン 加カン チー");
    EXPECT_FALSE(Win().resultMentsuDialog->uraDoraRoot->IsActive());
}

TEST_F(TableDialogsTest, AYakumanHasNeitherFuNorHan) {
    Play(FinishedHands::ThirteenOrphans());
    RunFor(1);
    EXPECT_THAT(Rows(), ElementsAre("国士無双|役満"));
    EXPECT_EQ(Win().winPlayerFuText->Text() + Win().winPlayerHanText->Text(), "");
    EXPECT_TRUE(Win().yakumanImage->IsActive());
    EXPECT_EQ(HandRow(), "19m19p19s1234567z 1m");
}

TEST_F(TableDialogsTest, ASeatWithoutAScoreGetsNoResult) {
    Stage(FinishedHands::Draw());
    EXPECT_FALSE(Mount<ResultDialog>().SetInfo(table->User(), 0, 0));
}

TEST_F(TableDialogsTest, ThreeWinnersArePagedThroughToTheNextHand) {
    Play(FinishedHands::TripleRon());
    QStringList pages;
    // Pressing next on the last winner's page leaves no win result, which ends the loop.
    while (flow->WinResult()) {
        pages << flow->pageText->Text() + " " + Win().winPlayerFanText->Text();
        flow->nextButton->Click();
    }
    EXPECT_THAT(pages, ElementsAre("1 / 3 南家", "2 / 3 西家", "3 / 3 北家"));

    // Back reopens the third winner's page and peek hides it. The next press only brings that page
    // back; it takes two more to pass the point change and leave the hand.
    flow->backButton->Click();
    flow->peekButton->Click();
    EXPECT_FALSE(flow->WinResult());
    flow->nextButton->Click();
    EXPECT_EQ(Win().winPlayerFanText->Text(), "北家");

    flow->nextButton->Click();
    flow->nextButton->Click();
    Step();
    EXPECT_EQ(runtime->ActiveScene(), scene::SceneName::Game);
}

TEST_F(TableDialogsTest, ThePointChangeCountsOnceAndShowsAtEveryPress) {
    Play(FinishedHands::Draw());
    ASSERT_TRUE(flow->tableView->IsActive());
    flow->nextButton->Click();
    // Right after opening, the row still has the old points beside the change. The three seats
    // without tenpai pay the user 1000 each.
    EXPECT_EQ(PointRows()[0], "1位 +3000 25000");

    // The count runs on to 28000 during the peek, and reopening the dialog neither restarts it nor
    // adds the change again.
    flow->peekButton->Click();
    RunFor(1.1);
    flow->nextButton->Click();
    EXPECT_TRUE(flow->pointChengeDialog->IsLive());
    EXPECT_THAT(PointRows(), ElementsAre("1位 +3000 28000", "2位 -1000 24000", "3位 -1000 24000", "4位 -1000 24000"));
}

TEST_F(TableDialogsTest, TheStandingsGrantTheirRewardsOnceHoweverOftenTheyOpen) {
    struct : game::ResultReporter {
        void GrantRewards(int rank) override { ranks.push_back(rank); }
        std::vector<int> ranks;
    } rewards;
    game::HandScript script = FinishedHands::ThirteenOrphans();
    // The self-drawn yakuman takes 16000 from each seat, so the second falls to -6000 and, with
    // `PointMinus` on, the game ends here.
    script.points = {25000, 10000, 25000, 40000};
    script.houseRules = {{rules::SettingType::PointMinus, rules::kRuleOn}, {rules::SettingType::Uma, 5}};
    Stage(script);
    // The reporter has to be registered before the hand is played out, so that it hears of the
    // result.
    table->roles.reporters.push_back(&rewards);
    Finish();

    // This press only opens the point change. The standings open with the next one and again after
    // going back, but the reward comes once.
    flow->nextButton->Click();
    EXPECT_TRUE(rewards.ranks.empty());
    for (scene::Button* button : {flow->nextButton, flow->backButton, flow->nextButton}) button->Click();
    EXPECT_THAT(rewards.ranks, ElementsAre(1));

    QStringList rows;
    for (const auto* row : flow->seisanDialog->nodes->All()) {
        rows << row->seisanPoint->Text() + " " + row->point->Text() + " " +
                    (row->uma->IsActive() ? row->uma->Text() : "");
    }
    // The winner has 25000 + 48000 + 10000 of uma = 83000. The lower three scores are the points
    // less 30000, in thousands, as 29000 gives -1, and the first takes what brings the sum to
    // zero: 1 + 26 + 46 = 73.
    EXPECT_THAT(rows, ElementsAre("+73 83000 ウマ+10000込み", "-1 29000 ウマ+5000込み", "-26 4000 ウマ-5000込み",
                                  "-46 -16000 ウマ-10000込み"));
    EXPECT_TRUE(flow->seisanDialog->retryButtonRoot->IsLive());
    EXPECT_FALSE(flow->nextButton->IsActive());
}

TEST_F(TableDialogsTest, AReplayEndsAtTheListThatItCameFrom) {
    for (const bool fromHelp : {false, true}) {
        game::ReproductionKyokuData record = FinishedHands::SmallWin().ToRecord();
        record.paifuPicUpDto = {.han = 2, .fromHelp = fromHelp};
        Replay(record);
        Finish();
        flow->nextButton->Click();
        flow->nextButton->Click();
        // Leaving takes a moment. The fixture builds an empty screen for any scene, so its name is
        // all there is to check.
        RunFor(2);
        EXPECT_EQ(runtime->ActiveScene(), fromHelp ? scene::SceneName::Commentary : scene::SceneName::TV);
    }
}

TEST_F(TableDialogsTest, ADefectReportCarriesTheHandAndKeepsItsTextUntilItArrives) {
    client::Remote().defectReportButtonActive = true;
    device.configuration.Set(client::Url::kLocalServerKey, "http://127.0.0.1:1");
    // The intercept answers each request with status 500, so no server is needed, and what was
    // sent can still be read from `sent`.
    device.virtualHttp->intercept = [](const platform::HttpRequest&) {
        return std::make_shared<platform::HttpResponse>(platform::HttpResponse{true, 500, "down", {}});
    };
    Play(FinishedHands::SmallWin());
    flow->nextButton->Click();
    flow->pointChengeDialog->defectReportButtonRoot->Click();
    DefectReport& report = *flow->pointChengeDialog->defectReport;
    report.defectReportInputField->Edit("点数が違う");
    report.sendButton->Click();
    // Long enough for the answer to come, and well within the 2.5 seconds for which the toast
    // stays.
    RunFor(0.2);

    const platform::HttpRequest& request = device.virtualHttp->sent.back();
    EXPECT_EQ(request.url.path(), "/History/InsertDefectReport");
    const client::Form form = client::DecodeForm(request.body);
    EXPECT_EQ(form.at(2).value, "点数が違う");
    // Field 3 starts with the hand's record, on a line of its own, and ends with the player's
    // settings.
    EXPECT_TRUE(form.at(3).value.startsWith(ReproductionManager::Data().GetStringFormat() + "\n"));
    EXPECT_TRUE(
        form.at(3).value.endsWith("nakiSkipMode:False\nbgm : true\nse : true\nnakiStayKawa : true\n"
                                  "doraMark : true\ntsumoGiriMark : true\nshantenDisplay : true\n"
                                  "SafePai : true\n"));
    EXPECT_THAT(Toasts(), ElementsAre("報告を送信できませんでした"));
    // The text stays in its field after the failure, so the user can send it again without
    // retyping.
    EXPECT_EQ(report.defectReportInputField->Text(), "点数が違う");
}

}  // namespace
}  // namespace table
