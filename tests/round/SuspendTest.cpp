/*
 * Checks that a game broken off at any moment goes on as if nothing had happened. A story is first
 * played through for its expected outcome; then it is started again, interrupted after a given
 * number of frames, taken up from the saved text and played to its end, and the two outcomes must
 * match. World and ScriptedUser write what they hear into one shared list, so an event that is
 * lost, repeated or out of order shows as a difference. The last tests interrupt whole seeded
 * games on a BareTable and compare the number of booked hands.
 */
#include "round/script/HandScript.h"
#include "round/script/StagedSeat.h"
#include "round/selfplay/BareTable.h"
#include "round/table/MahjongManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"
#include "support/scene/SceneTest.h"

namespace game {
namespace {

using rules::SettingType;
using store::SaveData::RestartHalfwayData;
using Suspended = game::RestartHalfwayData;

scene::Routine Later(Action action) {
    co_await scene::RealSeconds(0.1);
    action();
}

/// Plays the script, except that it lets every ron pass; and takes its time over the stop question.
class ScriptedUser : public StagedSeat {
public:
    ScriptedUser(MahjongManager& table, bool stops, QStringList& heard)
        : StagedSeat(table, 0), stops_(stops), heard_(heard) {}

    void JudgeAgariDome(std::function<void(bool)> finish) override {
        StartRoutine(Later([this, finish] {
            // Logged when the answer is given, not when the question is put: a question cut off by
            // an interruption and asked again still leaves one line.
            heard_ << "the user answers the stop question";
            finish(stops_);
        }));
    }

private:
    bool TakesRon() const override {
        // A resumed game has to remember the refusal; asking about the same tile again would add
        // this line a second time and break the comparison.
        heard_ << "the user declines a ron";
        return false;
    }

    bool stops_;
    QStringList& heard_;
};

/// Everything around the table. Announcements take time, and whatever leaves the table is written down.
struct World : Presenter, ResultReporter, EventDesk {
    void Announce(const QString&, PlayerBase& seat, Action finish, std::optional<rules::IHai>) override {
        seat.StartRoutine(Later(finish));
    }
    void AnnounceCall(const rules::IMentsu&, PlayerBase& seat, Action finish) override {
        seat.StartRoutine(Later(finish));
    }
    void PostHandResult(const FormFields& fields) override {
        // The character is taken out so that a result carrying it compares equal to one without
        // it. The list of fields must not be empty.
        heard << "result " + QString(fields[0].second).remove("再");
    }
    void UploadWin(const FormFields& fields) override {
        for (const auto& [name, value] : fields) heard << "upload " + name + ' ' + value;
    }
    void GameFinished(const GameResult& result) override { heard << QString("finished with %1").arg(result.point); }
    void GrantRewards(int) override { heard << "rewards"; }
    std::optional<int> GetsureiKaiEventId() const override { return eventId; }
    void SetGetsureiKaiRank(const EventResult& result) override {
        heard << QString("tournament: place %1, %2 wins, %3 riichi, %4 hands")
                     .arg(result.rank)
                     .arg(result.hora)
                     .arg(result.reach)
                     .arg(result.battleCount);
    }

    std::optional<int> eventId = 7;
    QStringList heard;
};

struct Story {
    const char* name;
    HandScript script;
    bool tournament = false;
    bool userStops = true;
    /// Lines of the uninterrupted outcome, which show that the script tells the story meant.
    QStringList shows = {};
};

// The dealer's seventh win in a row; an eighth would be a yakuman.
const HandScript kLastHand{.hands = {"111z234m567p23s88s"},
                           .moves = "+1z ankan:1z +9p riichi - +4s - .2 +1s tsumo",
                           .kyoku = 4,
                           .houseRules = {{SettingType::AgariDome, 1}, {SettingType::Local_Parenchan, 1}}};

// In kLastHand the 4s from seat 1 completes the user's 23s and is declined, then the 1s the user
// draws wins by tsumo. In the story of the declined ron the 4s from seat 3 fits both the user's
// 23s and the 56s of seat 1, so the refusal must pass the win on to seat 1.
const Story kStories[] = {
    {"TheLastHandOfATournament",
     kLastHand,
     true,
     true,
     {"the user declines a ron", "tournament: place 1, 1 wins, 1 riichi, 1 hands", "Record4=1", "Record1314=0"}},
    {"TheLastHandOfANormalGame", kLastHand, false, true, {"rewards", "Record24=1"}},
    {"TheDealerPlaysOn", kLastHand, false, false, {"next: hand 4, 1 honba, 0 deposit, 7 wins in a row"}},
    {"ARonDeclinedGoesToTheNextSeat",
     {.hands = {"111z234m567p23s88s", "555z678m234p56s99s"}, .moves = "+9p - +9m riichi - . +4s - ron"},
     false,
     true,
     {"the user declines a ron", "Record55=1"}},
    {"AnAbortiveDraw",
     {.moves = "+3z - +3z - +3z - +3z -",
      .userFan = rules::Fan::Sha,
      .houseRules = {{SettingType::Ryukyoku_Sufurenda, 1}}},
     false,
     true,
     {"Record63=1"}},
};

class Suspend : public SceneTest {
protected:
    Suspend() {
        // Runs when a scene is loaded and leaves scenes other than Game empty. The user's seat is
        // made from `story` as it is then, so a test must set its story before Begin().
        compose = [this](scene::SceneName name) {
            auto screen = std::make_unique<scene::Object>();
            if (name != scene::SceneName::Game) return screen;
            table = screen->Add<MahjongManager>([this](MahjongManager& at) {
                return std::make_unique<ScriptedUser>(at, story.userStops, world.heard);
            });
            table->roles = {.presenter = &world, .reporters = {&world}, .events = &world};
            return screen;
        };
    }

    /// A new game, made what `becomeIt` makes it before the table opens.
    void Begin(const Action& becomeIt = {}) {
        device.prefs.DeleteAll();
        world.heard.clear();
        Relaunch();
        // The overrides come after the staging, and `becomeIt` after them so that it has the last
        // word; the table opens on the finished state. Six wins already counted make the win of
        // kLastHand the seventh.
        MahjongManager::InitializeStagedHand(story.script.ToRecord());
        MahjongManager::State().GetsureiKaiMode = story.tournament;
        MahjongManager::State().RenchanOyaCount = 6;
        if (becomeIt) becomeIt();
        runtime->Load(scene::SceneName::Game);
    }

    /// Quits, or ends without a word as a kill does, starts again and takes the saved game up, as the title does, which
    /// leaves it saved. False when nothing was saved.
    bool Interrupt(bool orderly = true) {
        if (orderly) runtime->Quit();
        Relaunch();
        const auto saved = Suspended::Create(RestartHalfwayData());
        if (!saved) return false;
        EXPECT_TRUE(MahjongManager::InitializeResumedGame(*saved)) << RestartHalfwayData().toStdString();
        // Set again once the game is taken up, so that the hand goes on by the same script past
        // the moves already recorded.
        MahjongManager::State().stagedHand = story.script.ToRecord();
        runtime->Load(scene::SceneName::Game);
        return true;
    }
    bool Kill() { return Interrupt(false); }

    bool IsOver() const {
        return table && (table->nextKyokuButtons->IsActive() || table->shukyokuDialogOpenButton->IsActive());
    }

    /// Plays to the end, quits, and tells all that the hand has left behind.
    QStringList Outcome() {
        QStringList lines;
        // With neither a table nor a pending load, the game was over before the interruption and
        // nothing was taken up; the log and the records alone are then the outcome.
        if (table || runtime->IsLoadPending()) {
            EXPECT_TRUE(RunUntil([this] { return IsOver(); }));
            const GameState& state = MahjongManager::State();
            if (!table->shukyoku) {
                lines << QString("next: hand %1, %2 honba, %3 deposit, %4 wins in a row")
                             .arg(state.Kyoku)
                             .arg(state.Honba)
                             .arg(state.KyotakuPoint)
                             .arg(state.RenchanOyaCount);
                for (const int points : state.PlayerPoint) lines << QString::number(points);
            }
            // Quits before the records are read, so that anything written on the way out counts
            // too.
            runtime->Quit();
        }
        // Record1314 is added by hand so that it is listed, as 0, even when nothing was stored
        // under it. Sorting makes the lines independent of the order in which the store returns
        // its keys.
        QStringList keys = device.prefs.Keys().filter("Record") << "Record1314";
        keys.sort();
        for (const QString& key : keys) lines << key + '=' + QString::number(device.prefs.GetInt(key));
        return world.heard + lines;
    }

    Story story = kStories[0];
    World world;
    // Becomes null by itself when the table is deleted, so testing it tells whether a table exists
    // at the moment.
    QPointer<MahjongManager> table;
};

class SuspendAtEveryFrame : public Suspend, public testing::WithParamInterface<Story> {};

TEST_P(SuspendAtEveryFrame, LosesNothingAndBooksNothingTwice) {
    story = GetParam();
    Begin();
    const std::int64_t firstFrame = scene::Time().frame;
    const QStringList expected = Outcome();
    const int length = static_cast<int>(scene::Time().frame - firstFrame);
    ASSERT_THAT(expected, testing::IsSupersetOf(story.shows));

    // Goes one frame past the undisturbed length, so that interruptions after the settlement are
    // covered as well.
    for (int frame = 0; frame <= length + 1; ++frame) {
        Begin();
        Step(frame);
        // Must be read before Interrupt(), which relaunches and takes this table away. A finished
        // game leaves nothing to take up; any other must be found saved, even at frame 0.
        const bool gameOver = table && table->shukyoku;
        ASSERT_EQ(Interrupt(), !gameOver) << "at frame " << frame;
        // Once more, at a point that wanders through the replay and beyond.
        if (!gameOver) {
            // 7 and 160 share no factor, so 160 successive frames give 160 different distances:
            // frame 22 steps 154 frames, frame 23 steps 1. The result of the second Interrupt() is
            // ignored because the game may have ended by then.
            Step(frame * 7 % 160);
            Interrupt();
        }
        ASSERT_EQ(Outcome(), expected) << "suspended at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(, SuspendAtEveryFrame, testing::ValuesIn(kStories),
                         [](const auto& test) { return test.param.name; });

// A kill after any frame finds the game saved as that frame left it, and the game goes on as if nothing had happened;
// so does a second kill, in the replay of the resumed hand or after it. Only before the deal is there nothing to lose.
TEST_P(SuspendAtEveryFrame, AKillLosesNothingThatAFrameDid) {
    story = GetParam();
    Begin();
    const std::int64_t firstFrame = scene::Time().frame;
    int saves = 0;
    QString saved;
    const QStringList expected = [&] {
        while (!IsOver() && scene::Time().frame - firstFrame < 100'000) {
            Step();
            // exchange() hands back the text as it was before this frame, so one is added when the
            // frame changed it.
            saves += std::exchange(saved, RestartHalfwayData()) != saved;
        }
        return Outcome();
    }();
    const int length = static_cast<int>(scene::Time().frame - firstFrame);
    // Written when the hand changed, and not at each frame.
    const HandNotes& notes = MahjongManager::State().notes;
    // Allows one save for each recorded move and each declined ron, and three more.
    const auto changes = ReproductionManager::Data().recordReproductionList.size() + notes.declinedRons.size() + 3;
    EXPECT_LE(saves, static_cast<int>(changes)) << "in " << length << " frames";

    for (int frame = 0; frame <= length; ++frame) {
        Begin();
        Step(frame);
        if (table && table->shukyoku) break;
        // Noted before the kill takes the table away: once a player has the turn, a missing save
        // is a failure.
        const bool dealt = table && table->CurrentPlayer();
        if (!Kill()) {
            ASSERT_FALSE(dealt) << "nothing was saved at frame " << frame;
            continue;
        }
        Step(frame * 7 % 160);
        // A game that ended during these steps has nothing left to save, so it is not killed
        // again.
        if (!table || !table->shukyoku) {
            ASSERT_TRUE(Kill()) << "the resumed game was not saved, at frame " << frame;
        }
        ASSERT_EQ(Outcome(), expected) << "killed at frame " << frame;
    }
}

TEST_F(Suspend, TheGameStaysSavedWhenTheAppComesBack) {
    Begin();
    RunFor(2);
    runtime->SetPaused(true);
    const QString saved = RestartHalfwayData();
    // The tail reads: tournament on, six wins in a row, four fields at 0, and the event id 7 that
    // World gives.
    EXPECT_THAT(saved.toStdString(), testing::EndsWith("$1$6$0$0$0$0$7"));
    runtime->SetPaused(false);
    EXPECT_EQ(RestartHalfwayData(), saved);
}

TEST_F(Suspend, SomeGamesAreNeverSaved) {
    // Begin() applies these after its own settings. The last one works because the default story
    // is a tournament, for which World then has no id.
    const std::pair<const char*, Action> games[] = {
        {"daily", [] { MahjongManager::State().DailyGameMode = true; }},
        {"tutorial", [] { MahjongManager::State().TutorialMode = true; }},
        {"replay", [] { ReproductionManager::SetMode(ReproductionManageType::Play); }},
        {"unknown tournament", [this] { world.eventId.reset(); }},
    };
    for (const auto& [name, becomeIt] : games) {
        Begin(becomeIt);
        RunFor(2);
        EXPECT_EQ(RestartHalfwayData(), "") << name;
        EXPECT_FALSE(Interrupt()) << name;
    }
    world.eventId = 7;
}

// Each way out asks first whether the game is to be given up.
TEST_F(Suspend, LeavingTheTableGivesTheGameUp) {
    const std::pair<const char*, void (MahjongManager::*)()> exits[] = {
        {"title", &MahjongManager::Title},
        {"statistics", &MahjongManager::Record},
        {"settings", &MahjongManager::Setting},
        {"help", &MahjongManager::Commentary},
        {"tournament", &MahjongManager::GetsureiKaiReturn},
    };
    for (const auto& [name, leave] : exits) {
        Begin();
        RunFor(2);
        // Without this the checks below would also pass for a game that had not been saved yet.
        ASSERT_NE(RestartHalfwayData(), "") << name;
        ((*table).*leave)();
        EXPECT_EQ(RestartHalfwayData(), "") << name;
        // Interrupt() quits in order here, so this also shows that quitting does not write the
        // game back.
        EXPECT_FALSE(Interrupt()) << name;
    }
}

TEST_F(Suspend, AResumedHandThatStopsFittingGoesOnLive) {
    Begin();
    const QStringList expected = Outcome();

    Begin();
    ASSERT_TRUE(RunUntil([] { return ReproductionManager::Data().recordReproductionList.size() >= 9; }));
    // Puts a wrong player on the third entry, so that the replay stops fitting there and the rest,
    // at least six entries, has to be played live.
    ReproductionManager::Data().recordReproductionList[2].playerIndex = 3;
    // The part played live reports its events anew, so those heard the first time must go or they
    // would be listed twice.
    world.heard.clear();
    ASSERT_TRUE(Interrupt());
    EXPECT_EQ(Outcome(), expected);
}

TEST_F(Suspend, OnlyEightFieldsWithAPossibleGameCanBeResumed) {
    const QString hand = kLastHand.ToRecord().GetStringFormat();
    // Taking up a game has two steps, and a refusal by either counts; the checks below do not tell
    // which one it was.
    const auto resumes = [](const QString& text) {
        const auto saved = Suspended::Create(text);
        return saved && MahjongManager::InitializeResumedGame(*saved);
    };
    EXPECT_EQ(Suspended::Create("x$2$1$2$3$4$5$-1"), (Suspended{"x", false, 1, 2, 3, 4, 5, -1}));
    EXPECT_TRUE(resumes(hand + "$0$0$0$0$0$0$-1"));
    // In order: seven fields, nine fields, a word in place of a number, the largest int, a
    // negative value, and eight good fields whose record has something appended.
    for (const char* rest : {"$0$0$0$0$0$0", "$0$0$0$0$0$0$0$0", "$0$abc$0$0$0$0$-1", "$0$0$2147483647$0$0$0$-1",
                             "$0$0$0$0$0$-3$-1", "^9,9,0$0$0$0$0$0$0$-1"}) {
        EXPECT_FALSE(resumes(hand + rest)) << rest;
    }
}

TEST(SuspendAtRandom, WholeGamesGoOnFromWhereTheyWereAndCountEachHandOnce) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        BareTable game(seed);
        BareTable::RandomizeRules();
        game.StartGame();
        int hands = 1;
        while (!game.Table().shukyoku) {
            // Pausing makes the game save itself; value() throws, and so fails the test, if
            // nothing was saved.
            game.runtime.SetPaused(true);
            const Suspended saved = Suspended::Create(RestartHalfwayData()).value();
            game.runtime.SetPaused(false);
            ASSERT_TRUE(MahjongManager::InitializeResumedGame(saved));
            // Copied, because the replay works on the shared record and the length is compared
            // with it afterwards.
            const auto played = ReproductionManager::Data().recordReproductionList;
            game.OpenTable();
            ASSERT_TRUE(game.RunUntil(ReproductionManager::IsRecord));
            // A record that had stopped fitting would have been cut.
            ASSERT_GE(ReproductionManager::Data().recordReproductionList.size(), played.size());

            if (game.Table().nextKyokuButtons->IsActive()) {
                game.NextHand();
                ++hands;
            }
            game.Step(platform::Rng().Range(0, 1200));
        }
        // `hands` counts one for StartGame() and one for each NextHand(), so a hand booked again
        // by a replay would push the stored count past it.
        EXPECT_EQ(store::RecordData::GetKey(store::RecordType::kyokuCount), hands);
        EXPECT_EQ(MahjongManager::State().KyokuBattleCount, hands);
    }
}

// Between the hands the finished one stays saved, booked, so that a kill before the next deal loses nothing.
TEST(SuspendBetweenHands, TheFinishedHandStaysSavedUntilTheNextIsDealt) {
    BareTable game(3);
    game.StartGame();
    ASSERT_TRUE(game.FinishHand());
    game.Step();
    const QString finished = RestartHalfwayData();
    const int counted = store::RecordData::GetKey(store::RecordType::kyokuCount);
    ASSERT_EQ(counted, 1);

    game.NextHand();
    EXPECT_EQ(RestartHalfwayData(), finished);
    ASSERT_TRUE(MahjongManager::InitializeResumedGame(Suspended::Create(finished).value()));
    game.OpenTable();
    ASSERT_TRUE(game.RunUntil([&] { return game.Table().nextKyokuButtons->IsActive(); }));
    // The finished hand has just been replayed to its end; a count still at 1 shows that it was
    // not booked again.
    EXPECT_EQ(store::RecordData::GetKey(store::RecordType::kyokuCount), counted);

    game.NextHand();
    ASSERT_TRUE(game.RunUntil([&] { return game.Table().CurrentPlayer() != nullptr; }));
    game.Step();
    const auto next = Suspended::Create(RestartHalfwayData());
    ASSERT_TRUE(next);
    const auto hand = [](const Suspended& saved) { return saved.reproductionKyokuData.section('_', 0, 2); };
    EXPECT_NE(hand(*next), hand(*Suspended::Create(finished)));
    EXPECT_EQ(next->kyokuBattleCount, 1);
}

// As a kill leaves it, at any moment of whole games: what is saved goes on from where it was and counts each hand once.
TEST(KillAtRandom, WholeGamesGoOnFromTheirSaveAndCountEachHandOnce) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        BareTable game(seed);
        BareTable::RandomizeRules();
        game.StartGame();
        while (!game.Table().shukyoku) {
            // Unlike the test with pauses, nothing asks the game to save first: the text is read
            // as the last frame left it.
            if (const auto saved = Suspended::Create(RestartHalfwayData())) {
                ASSERT_TRUE(MahjongManager::InitializeResumedGame(*saved));
                const auto played = ReproductionManager::Data().recordReproductionList;
                game.OpenTable();
                ASSERT_TRUE(game.RunUntil(ReproductionManager::IsRecord));
                ASSERT_GE(ReproductionManager::Data().recordReproductionList.size(), played.size());
            } else {
                ASSERT_EQ(game.Table().CurrentPlayer(), nullptr) << "a hand under way was not saved";
            }
            if (game.Table().nextKyokuButtons->IsActive()) game.NextHand();
            // Now and then at once, before the next deal.
            game.Step(platform::Rng().Range(0, 6) == 0 ? 1 : platform::Rng().Range(0, 1200));
        }
        // One count is kept in the records, the other in the state of the game; a hand booked
        // twice or dropped in just one of them on a resume would drive them apart.
        EXPECT_EQ(store::RecordData::GetKey(store::RecordType::kyokuCount), MahjongManager::State().KyokuBattleCount);
    }
}

}  // namespace
}  // namespace game
