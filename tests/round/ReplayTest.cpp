/*
 * Replays recorded hands at the table and checks that play follows the record or stops with a
 * notice. Most tests spoil or cut the record of one eventful hand, start it, and look at the
 * discards, the points that changed hands and the replay's fault. Resumed hands follow their
 * record first and then go on live, with new actions added to the same record.
 */
#include "store/saved/SaveData.h"
#include "store/saved/SettingManager.h"
#include "support/round/Hands.h"
#include "support/round/RoundTest.h"

namespace {

using namespace hands;
using game::MahjongManager;
using game::ReproductionKyokuData;
using game::ReproductionManager;
using game::ReproductionManageType;
using Type = game::ReproductionActionType;

/// A chi, a kan, a riichi and a ron.
ReproductionKyokuData Eventful() {
    // The tests below address the actions by index: 0 draws 3s, 1 discards it, 2 is the chi, 3
    // discards 7z, 4 draws, 5 is the kan and 6 its extra draw. The whole hand has six discards.
    return game::HandScript{.hands = {kPinfu, "12s7z", "9999p"},
                            .moves = "+3s - chi:12s -7z + ankan:9p + - . +1z riichi - +8m - ron"}
        .ToRecord();
}

class ReplayTest : public RoundTest {
protected:
    // The record and the Play mode are set after initialise, so they hold whatever it leaves
    // there, and before the table opens and reads them.
    void StartWith(const ReproductionKyokuData& record, const std::function<void()>& initialise) {
        MahjongManager::InitializeReproductionPlayMode(record);
        initialise();
        Record() = record;
        ReproductionManager::SetMode(ReproductionManageType::Play);
        OpenTable();
    }

    void Resume(const ReproductionKyokuData& record) {
        StartWith(record, [] { MahjongManager::InitializeRestartHalwayMode({}); });
    }

    int Discards() const {
        int count = 0;
        // A discard that was claimed still counts: the 3s taken by the chi is one of the six.
        for (const game::PlayerBase* seat : Table().AllPlayer()) count += static_cast<int>(seat->daHaiAllList.size());
        return count;
    }
};

TEST_F(ReplayTest, ARecordThatStopsFittingEndsWithTheNoticeAndNoInventedDiscard) {
    using Actions = std::vector<game::ReproductionAction>;
    const std::tuple<const char*, void (*)(Actions&), int> cases[] = {
        {"another seat draws", [](Actions& all) { all[0].playerIndex = 1; }, 0},
        {"a tile drawn twice", [](Actions& all) { all[4].haiOriginalIDList = all[0].haiOriginalIDList; }, 2},
        {"a discard not held", [](Actions& all) { all[1].haiOriginalIDList = all[3].haiOriginalIDList; }, 0},
        {"a riichi not offered",
         [](Actions& all) {
             all.insert(all.begin() + 3, {1, Type::Reach});
         },
         1},
        {"a chi of other tiles", [](Actions& all) { all[2].haiOriginalIDList[1] = all[3].haiOriginalIDList[0]; }, 1},
        {"a call not offered", [](Actions& all) { all[2].actionType = Type::Pon; }, 1},
        {"it breaks off", [](Actions& all) { all.resize(7); }, 2},
        {"a second winner", [](Actions& all) { all.push_back(all.back()); }, 6},
    };
    for (const auto& [name, spoil, discards] : cases) {
        SCOPED_TRACE(name);
        ReproductionKyokuData record = Eventful();
        // The record is spoiled before the replay starts. The number in each case is how many
        // discards fit before the fault, so one more would be an invented one.
        spoil(record.recordReproductionList);
        StartReplay(record);
        EXPECT_FALSE(FinishHand());
        RunFor(3);
        EXPECT_TRUE(Table().reproductionManager->loadfailureObject->IsActive());
        EXPECT_EQ(Discards(), discards);
        EXPECT_TRUE(spy.changes.empty());
    }
}

TEST_F(ReplayTest, NoDamageToARecordHangsTheTable) {
    // The fixed seed gives the same 300 damages on each run, sixty of each kind.
    platform::Random random(7);
    for (int trial = 0; trial < 300; ++trial) {
        // A fresh record each time keeps the damages from adding up.
        ReproductionKyokuData record = Eventful();
        auto& actions = record.recordReproductionList;
        const auto action = actions.begin() + random.Range(0, static_cast<int>(actions.size()));
        switch (trial % 5) {
            case 0: action->playerIndex = random.Range(0, 4); break;
            case 1: action->actionType = static_cast<Type>(random.Range(0, 14)); break;
            case 2: action->haiOriginalIDList = {record.startYamaHaiOriginalIDList[random.Range(0, 136)]}; break;
            case 3: actions.erase(action); break;
            default:
                std::swap(record.startYamaHaiOriginalIDList[random.Range(0, 60)],
                          record.startYamaHaiOriginalIDList[99]);
        }
        StartReplay(record);
        // Some damage is harmless, so either end will do: the hand finishes or a fault is named.
        EXPECT_TRUE(FinishHand() || !Table().ReplayFault().isEmpty()) << record.GetStringFormat().toStdString();
    }
}

TEST_F(ReplayTest, ADiscardTakesTheFirstEqualTileSoOneNumberCanLeaveTwice) {
    ReproductionKyokuData record = game::HandScript{.hands = {"77z"}, .moves = "+ -7z .3 + -7z ..."}.ToRecord();
    const auto isRedDragon = [](int id) {
        return rules::IHai::FromOriginalID(id, false).HaiName() == rules::HaiName::Chun;
    };
    std::vector<int> dealt(record.startYamaHaiOriginalIDList.begin(), record.startYamaHaiOriginalIDList.begin() + 13);
    // The first 13 tiles of the wall are the hand of seat 0, and just its two red dragons are
    // kept.
    std::erase_if(dealt, std::not_fn(isRedDragon));
    ASSERT_EQ(dealt.size(), 2);

    for (const int second : dealt) {
        // Actions 1 and 9 are the two discards of 7z. The first names the later copy, but the
        // earlier one leaves the hand. So the second fits only if it names the later copy again,
        // and naming the other one stops the replay.
        record.recordReproductionList[1].haiOriginalIDList = {dealt.back()};
        record.recordReproductionList[9].haiOriginalIDList = {second};
        StartReplay(record);
        EXPECT_EQ(FinishHand(), second == dealt.back());
    }
}

// Both hands wait on the 4s that seat 3 discards, and the double ron is allowed, but the record
// holds a single ron. Seat 0 is next in turn and takes it.
TEST_F(ReplayTest, ASingleRonGoesToTheFirstSeatThatCanWin) {
    StartReplay(game::HandScript{.hands = {"111z234m567p23s88s", "555z678m234p56s99s"},
                                 .moves = ".3 +4s - ron",
                                 .houseRules = {{rules::SettingType::Daburon, 1}}}
                    .ToRecord());
    ASSERT_TRUE(FinishHand());
    EXPECT_GT(spy.changes.back()[0], 0);
    EXPECT_EQ(spy.changes.back()[1], 0);
    EXPECT_TRUE(Seat(1).doujunFuritenFlag) << "it was asked, and passed";
}

TEST_F(ReplayTest, NothingIsDiscardedAfterNineTerminals) {
    StartReplay(game::HandScript{
        .hands = {"19m19p19s123z"}, .moves = "+ kyushu", .houseRules = {{rules::SettingType::Ryukyoku_KyushuKyuhai, 1}}}
                    .ToRecord());
    ASSERT_TRUE(FinishHand());
    // Time runs on after the end, so that a late discard would be seen.
    RunFor(3);
    EXPECT_EQ(Discards(), 0);
    EXPECT_EQ(Table().ReplayFault(), "");
}

TEST_F(ReplayTest, AReplayHasNoNextHandButCanStartALiveGame) {
    StartReplay(Eventful());
    ASSERT_TRUE(FinishHand());
    Table().Retry();
    EXPECT_FALSE(runtime.IsLoadPending());

    Table().IniRetry();
    Step();
    ASSERT_TRUE(FinishHand());
    // Exactly 1: the live hand is counted, and the replay before it was not.
    EXPECT_EQ(Counter(store::RecordType::kyokuCount), 1);
}

TEST_F(ReplayTest, TheSpeedCyclesAndIsRemembered) {
    store::SettingManager::SetTimeInterval(9);
    StartReplay(Eventful());
    scene::Button& speed = *Table().reproductionManager->timeIntervalParamsText;
    EXPECT_EQ(speed.Text(), "速度\n高速");
    speed.Click();
    speed.Click();
    // A new replay is started, so the speed has to come from what the clicks saved and not from
    // the old table.
    StartReplay(Eventful());
    EXPECT_EQ(State().TimeInterval, 0.35f);
}

TEST_F(ReplayTest, ATutorialHoldsTheReplay) {
    struct Hold : game::TutorialHold {
        // Play is held at one point of the flow, index 2, until the test lets go; the same table
        // then has to run to its end.
        bool FlowWait(int index) override { return holding && index == 2; }
        bool holding = true;
    } hold;
    roles.tutorial = &hold;
    StartWith(Eventful(), [] { MahjongManager::InitializeTutorialMode(Eventful()); });
    RunFor(5);
    EXPECT_EQ(Discards(), 0);
    EXPECT_FALSE(Table().reproductionManager->timeIntervalParamsText->IsActive());

    hold.holding = false;
    ASSERT_TRUE(FinishHand());
    EXPECT_FALSE(Table().nextKyokuButtons->IsActive());
    EXPECT_EQ(spy.adverts, 0);
}

TEST_F(ReplayTest, AResumedHandGoesOnLiveWhereverItsRecordEnds) {
    store::SaveData::UserName.Set("みる");
    const auto whole = Eventful().recordReproductionList;
    // Each length is tried, from an empty record to one that lacks just the ron. Growth past kept
    // shows that live play has taken over; by then recording is on, the time scale is back at 1
    // and the kept actions are unchanged.
    for (std::size_t kept = 0; kept < whole.size(); ++kept) {
        ReproductionKyokuData record = Eventful();
        record.recordReproductionList.resize(kept);
        Resume(record);
        ASSERT_TRUE(RunUntil([&] { return Record().recordReproductionList.size() > kept; })) << kept;
        EXPECT_TRUE(ReproductionManager::IsRecord());
        EXPECT_EQ(scene::Time().scale, 1);
        EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + kept, Record().recordReproductionList.begin()));
    }
    // The table of the last pass is still open, and its hand is finished live and then replayed
    // from its own record.
    EXPECT_EQ(Seat(0).PlayerName(), "みる");
    ASSERT_TRUE(FinishHand());
    ExpectExactReplay();
}

TEST_F(ReplayTest, LeavingTheTableRestoresTheTimeScale) {
    Resume(Eventful());
    // Scale 2 shows that the resumed hand is still catching up with its record, so the table is
    // left halfway.
    ASSERT_TRUE(RunUntil([] { return scene::Time().scale == 2; }));
    Table().Title();
    Step();
    EXPECT_EQ(runtime.ActiveScene(), scene::SceneName::Title);
    EXPECT_EQ(scene::Time().scale, 1);
    EXPECT_EQ(Record(), ReproductionKyokuData());
}

TEST_F(ReplayTest, ATableWithoutAGameGoesBackToTheTitle) {
    // No game was initialised, so one step is enough for the table to give up.
    OpenTable();
    Step();
    EXPECT_EQ(runtime.ActiveScene(), scene::SceneName::Title);
}

}  // namespace
