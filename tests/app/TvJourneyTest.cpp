/*
 * Follows recorded hands through the whole app: played or uploaded, kept by the local server,
 * listed on the TV screen, watched at the table and left again. A hand is watched by choosing its
 * row and confirming, and the wait then ends when the hand is settled or a notice says that it
 * can't be loaded. Records short enough go in by a web request, and longer ones straight into the
 * server's database. The last test alters records and asks that each is either not listed or comes
 * to an end.
 */
#include "online/event/EventRequests.h"
#include "online/tv/LocalTvData.h"
#include "online/tv/PaifuTvManager.h"
#include "server/LocalServer.h"
#include "shell/help/CommentaryDialog.h"
#include "support/app/AppTest.h"
#include "support/app/AtTheTable.h"
#include "support/app/TableStories.h"
#include "support/online/TvHands.h"

using game::ReproductionKyokuData;
using online::PaifuTvManager;
using scene::SceneName;

namespace {

class TvJourney : public AtTheTable<AppTest> {
protected:
    void SetUp() override { Launch(); }

    PaifuTvManager& Tv() { return Find<PaifuTvManager>(); }

    void Watch(int row) {
        Tv().nodeList->At(row)->button->Click();
        Tv().decisionButton->Click();
        FinishSceneChange();
    }
    /// Until the hand is settled, or the notice says that it cannot be.
    [[nodiscard]] bool AwaitEnd() {
        // True also when the loading failed, so a test that needs a win has to check for it
        // separately. The long limit leaves room for the slowest speed.
        return RunUntil([&] { return Table().kyokuEnd || Table().reproductionManager->loadfailureObject->IsActive(); },
                        300);
    }
    /// Turns the cards of the result until they lead away from the table.
    void PageOn() {
        // The condition does the clicking, once at each look, however many cards there are. The
        // scene is checked before each click because the dialogs belong to the table.
        ASSERT_TRUE(RunUntil([&] {
            if (ActiveScene() == SceneName::Game) Screen().dialogs->handEnd->nextButton->Click();
            return ActiveScene() != SceneName::Game;
        }));
        FinishSceneChange();
    }
    QMap<QString, int> Statistics() const {
        QMap<QString, int> counters;
        // Takes each key that contains the word, so the comparison covers all such counters
        // without naming them.
        for (const QString& key : device.prefs.Keys().filter("Record")) counters[key] = device.prefs.GetInt(key);
        return counters;
    }

    /// A record longer than the local server takes, as another server might list it.
    void Store(const ReproductionKyokuData& record) {
        // Selecting from the users gives one row for each of them, with the user's id as the
        // owner, and goes past the checks of an upload.
        app->LocalServer()->Db().Execute(
            R"(INSERT INTO paifu (user, received, app_version, description, han, data, platform, point, filter_yaku,
            filter_yakuman, mangan_type) SELECT id, '2026-01-01 00:00:00', ?, ' ', 5, ?, 0, 1, '1', '0', 99 FROM users)",
            {MIRUTEO_VERSION, record.GetStringFormat()});
    }

    // Each upload carries markup, an overlong filter and the largest possible point value, so
    // every test that uses it also shows that these do no harm to the list. It returns only after
    // the server has replied.
    void Upload(const ReproductionKyokuData& record, int han = 5, int manganType = 99) {
        bool accepted = false;
        client::WebRequestExtensions::Post<client::MessagePackObjectBase>(
            client::Url::TVPicup("InsertPaifu"),
            {online::UserField(),
             online::VersionField(),
             online::PlatformField(),
             {"description", "<b>満貫"},
             {"han", han},
             {"data", record.GetStringFormat()},
             {"point", INT_MAX},
             {"filterYaku", QString(500, '1')},
             {"filterYakuman", "x"},
             {"manganType", manganType}},
            [&](const auto& reply) { accepted = reply.has_value(); });
        ASSERT_TRUE(RunUntil([&] { return accepted; }));
    }
};

/// Changes one action into something that any seat might do, but not then.
void Derail(std::vector<game::ReproductionAction>& actions, platform::Random& random) {
    // The list must not be empty. The code relies on Range leaving out its upper bound, as erasing
    // or writing at the end iterator would be undefined.
    const auto action = actions.begin() + random.Range(0, static_cast<int>(actions.size()));
    switch (random.Range(0, 6)) {
        case 0: actions.erase(action); break;
        // With the first action picked, nothing is left of the list.
        case 1: actions.erase(action, actions.end()); break;
        // The inserted action is an element of the same vector, which insert allows even when it
        // has to move its storage.
        case 2: actions.insert(action, actions.back()); break;
        case 3: action->playerIndex = random.Range(0, rules::kSeatCount); break;
        case 4: action->haiOriginalIDList = {random.Range(0, rules::kHaiCount)}; break;
        default: *action = {action->playerIndex, game::ReproductionActionType(random.Range(0, 14)), {0}};
    }
}

}  // namespace

TEST_F(TvJourney, AWinIsOnTheTvAfterARestartAndPlaysAtEachSpeed) {
    stories::Stage({.hands = tv::Mangan().hands, .moves = ". .8 +8m - ron", .userFan = rules::Fan::Pe});
    Open(SceneName::Game);
    ASSERT_TRUE(RunUntil([&] {
        table::Player& user = *Screen().User();
        // The second tap is made only if the first hasn't ended the wait for a discard.
        for (int taps = 0; taps < 2 && user.AskedToDiscard(); ++taps) user.ShownTiles().back()->haiTouch->Tap();
        user.nakiButton->Of(rules::NakiType::Ron).Click();
        return Table().kyokuEnd;
    }));
    const int points = Screen().User()->Point();
    ASSERT_GT(points, 25000);
    RunFor(1);
    // Won hands are listed from the next launch on.
    Restart();
    // Noted after the played win has been counted, so only the viewings that follow could change
    // it.
    const auto statistics = Statistics();
    ASSERT_FALSE(statistics.isEmpty());

    Open(SceneName::TV);
    ASSERT_EQ(Tv().nodeList->Count(), 1);
    EXPECT_EQ(Tv().nodeList->At(0)->yakuInfo->Text(), "三暗刻");
    EXPECT_FALSE(Tv().nodeList->At(0)->cover->IsActive());

    QMap<QString, double> seconds;
    for (int speeds = 0; speeds < 3; ++speeds) {
        Watch(0);
        scene::Button& speed = *Table().reproductionManager->timeIntervalParamsText;
        // One click in each round moves the speed on from where the last round left it, so three
        // rounds meet all three speeds. The last two characters of the button's text then serve as
        // the key.
        speed.Click();
        const double start = scene::Time().realNow;
        ASSERT_TRUE(AwaitEnd());
        seconds[speed.Text().right(2)] = scene::Time().realNow - start;
        EXPECT_EQ(Screen().User()->Point(), points);
        PageOn();
        ASSERT_EQ(ActiveScene(), SceneName::TV);
        EXPECT_TRUE(Tv().nodeList->At(0)->cover->IsActive());
    }
    EXPECT_LT(seconds["高速"], seconds["中速"]);
    EXPECT_LT(seconds["中速"], seconds["低速"]);
    EXPECT_EQ(Statistics(), statistics);

    Restart();
    Open(SceneName::TV);
    ASSERT_EQ(Tv().nodeList->Count(), 1);
    // The mark of a watched hand has to come back after a restart, and the server counts three
    // viewings of the single hand.
    EXPECT_TRUE(Tv().nodeList->At(0)->cover->IsActive());
    EXPECT_EQ(app->LocalServer()->Db().First("SELECT count(*) FROM tv_watches")->Int(0), 3);
}

TEST_F(TvJourney, AnEmptyTabSaysWhichWinsItWillList) {
    Open(SceneName::TV);
    EXPECT_TRUE(Tv().emptyNotice->IsActive());
    EXPECT_THAT(Tv().emptyDetail->Text().toStdString(), testing::HasSubstr("和了した局は、次回の起動から役ごとに"));

    // A win of one han without a limit: good enough for the tab open at first, but not for the
    // first tab, which asks for mangan or more.
    Upload(tv::Mangan().ToRecord(), 1, static_cast<int>(rules::MankanType::None));
    Restart();
    Open(SceneName::TV);
    ASSERT_EQ(Tv().nodeList->Count(), 1);
    EXPECT_TRUE(Tv().nodeList->At(0)->IsActive());
    Tv().tabButtons->Choose(0);
    RunFor(0.1);
    // The tab hides the row and doesn't remove it, so the row can still be looked up.
    EXPECT_FALSE(Tv().nodeList->At(0)->IsActive());
    EXPECT_TRUE(Tv().emptyNotice->IsActive());
    EXPECT_THAT(Tv().emptyDetail->Text().toStdString(), testing::HasSubstr("満貫以上の点数で和了した局は"));
}

TEST_F(TvJourney, EveryYakuVideoPlaysOfflineAndLeadsBackToTheHelp) {
    // With the network off, the videos can come only from what the app carries with it.
    device.virtualHttp->online = false;
    Open(SceneName::Commentary);
    Find<shell::CommentaryDialog>().tabs->Choose(shell::CommentaryDialog::kVideos);
    ASSERT_EQ(Tv().nodeList->Count(), 28);
    for (int row = 0; row < 28; ++row) {
        SCOPED_TRACE(row);
        Watch(row);
        ASSERT_TRUE(AwaitEnd());
        // The wait also ends on a failed loading, so only this check proves that the hand was
        // played to its win.
        EXPECT_EQ(Screen().User()->IsAgari, true) << Table().ReplayFault().toStdString();
        PageOn();
        ASSERT_EQ(ActiveScene(), SceneName::Commentary);
        EXPECT_TRUE(Tv().nodeList->At(row)->cover->IsLive());
    }
}

TEST_F(TvJourney, HostileUploadsAreLeftOutOrPlayToAnEnd) {
    // These records must not be listed at all, though sending them gets an ordinary reply.
    const std::function<void(ReproductionKyokuData&)> impossible[] = {
        [](auto& record) { record.startYamaHaiOriginalIDList.clear(); },
        [](auto& record) { record.startYamaHaiOriginalIDList[5] = INT_MAX; },
        [](auto& record) { std::ranges::fill(record.startYamaHaiOriginalIDList, 0); },
        [](auto& record) {
            record.playerPoint = {INT_MAX, INT_MIN, 0, 0};
        },
        [](auto& record) { record.honba = INT_MAX; },
        [](auto& record) { record.kyoku = INT_MIN; },
        [](auto& record) { record.startUserBa = 4; },
        [](auto& record) { record.recordReproductionList[0].playerIndex = -1; },
        [](auto& record) { record.recordReproductionList.clear(); },
    };
    // Strange but playable: these must be listed and reach an end.
    const std::function<void(ReproductionKyokuData&)> odd[] = {
        [](auto& record) { record.recordReproductionList.resize(5000); },
        [](auto& record) {
            record.playerPoint = {10'000'000, -10'000'000, 0, 1}, record.honba = 10'000;
        },
        [](auto& record) { std::ranges::fill(record.settingValues, 100'000); },
        [](auto& record) { record.settingValues.resize(1); },
    };
    for (const auto& changes : {std::span(std::begin(impossible), std::end(impossible)), {odd}}) {
        for (const auto& change : changes) {
            ReproductionKyokuData record = tv::Mangan().ToRecord();
            change(record);
            // What is too long for an upload is stored directly, such as the record stretched to
            // 5000 actions.
            record.GetStringFormat().size() > 4000 ? Store(record) : Upload(record, INT_MIN);
        }
    }
    // The fixed seed gives the same changes at each run, so a failure can be repeated.
    platform::Random random(1);
    const online::LocalTvData videos;
    for (const QStringList& row : videos.csvStringArray) {
        ReproductionKyokuData record;
        record.Load(row[online::LocalTvData::kData]);
        Derail(record.recordReproductionList, random);
        Upload(record);
    }
    app->LocalServer()->Db().Execute("UPDATE users SET name = '<img src=x><color=#'");

    Open(SceneName::TV);
    Tv().tabButtons->Choose(0);
    RunFor(0.1);
    // Four odd records and one for each video; any impossible record let through would raise the
    // count.
    ASSERT_EQ(Tv().nodeList->Count(), std::ssize(odd) + videos.csvStringArray.size());
    for (int row = 0; row < Tv().nodeList->Count(); ++row) {
        // The whole record is put in the trace, so that a failing one can be replayed by itself.
        SCOPED_TRACE(Tv().nodeList->At(row)->Dto().data.toStdString());
        Watch(row);
        ASSERT_TRUE(AwaitEnd());
        // Leaves directly, without paging through the result, since some of these hands may never
        // be settled.
        Screen().dialogs->handEnd->leaveButton->Click();
        FinishSceneChange();
        ASSERT_EQ(ActiveScene(), SceneName::TV);
    }
}
