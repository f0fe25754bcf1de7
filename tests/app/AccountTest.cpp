/*
 * Runs the app with its local server and checks that the player's account and game counts outlast
 * restarts and the loss or damage of the server's database, and that a deletion clears them. The
 * tests play through the real scenes, stop the app with `Kill` before they touch its files or the
 * clock, and then `Launch` it again. What lies in the device's data folder carries over from one
 * launch to the next, so the order of these calls matters.
 */
#include "client/user/User.h"
#include "online/event/EventScreen.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "platform/Files.h"
#include "server/LocalServer.h"
#include "services/support/AccountDeletionManager.h"
#include "shell/title/TitleManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"
#include "support/app/AppTest.h"

using client::User;
using scene::SceneName;
namespace RecordData = store::RecordData;
using store::EventRecordType;

class Account : public AppTest {
protected:
    QString DataFile(const QString& name) const { return device.device->dataPath + '/' + name; }
    void LoseDatabase() const {
        // SQLite may keep committed changes in the `-wal` file, so the database goes together with
        // its companions. A file that isn't there is passed over.
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(DataFile("server.sqlite") + suffix);
    }
    /// From the title, through the event's tile, into a game of it.
    void Enter(shell::EventTile* const shell::TitleManager::*tile) {
        // A pointer to a member picks the tile, so the same steps serve the monthly and the daily
        // event.
        scene::Button& open = *(Find<shell::TitleManager>().*tile)->open;
        ASSERT_TRUE(open.IsLive());
        open.Click();
        FinishSceneChange();
        Find<online::EventScreen>().playButton->Click();
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == SceneName::Game; }));
        // The game is left unfinished; it counts by its entry alone. Being back at the title lets
        // `Enter` be called again at once.
        Open(SceneName::Title);
    }
    /// What the device holds of its player.
    QStringList Held() const {
        // The order matters: the two game counts come last, where `held.mid(4)` picks them out.
        return {User::GenerateId(),
                store::SaveData::UserName(),
                QString::number(store::SaveData::GetsureiKaiTicket()),
                QString::number(store::SaveData::UserRankPoint()),
                QString::number(RecordData::GetGetsureiKaiDataSum(EventRecordType::kyoku)),
                QString::number(RecordData::GetDailyDataSum(EventRecordType::kyoku))};
    }
};

TEST_F(Account, LivesOnTheLocalServerUntilItIsDeleted) {
    const auto accounts = [this] { return app->LocalServer()->Db().Query("SELECT id FROM users").size(); };
    Launch();
    const QString first = User::GenerateId();
    ASSERT_FALSE(first.isEmpty());
    // Gives the deletion something to clear: the last launch expects 0 again.
    store::SaveData::UserRankPoint.Set(50);

    Restart();
    EXPECT_EQ(User::GenerateId(), first);
    // Still one row: the restart has found the old account and not added a second.
    EXPECT_EQ(accounts(), 1);

    Open(scene::SceneName::Setting);
    auto& deletion = Find<services::AccountDeletionManager>();
    deletion.OnClickDeleteButton();
    Step(2);
    EXPECT_TRUE(deletion.completeDialog->IsActive());
    EXPECT_EQ(accounts(), 0);

    Restart();
    EXPECT_FALSE(User::GenerateId().isEmpty());
    EXPECT_NE(User::GenerateId(), first);
    EXPECT_EQ(store::SaveData::UserRankPoint(), 0);
    EXPECT_THAT(device.errors, testing::IsEmpty());
    // The deleted player's id must not live on in the log either.
    EXPECT_FALSE(device.log.join('\n').contains(first));
    for (const auto& request : device.virtualHttp->sent) EXPECT_EQ(request.url.host(), "127.0.0.1");
}

TEST_F(Account, OutlivesTheLossOfTheServersFileOrItsDamage) {
    Launch();
    store::SaveData::GetsureiKaiTicket.Set(3);
    store::SaveData::UserName.Set("みる");
    store::SaveData::UserRankPoint.Set(50);
    // The file is gone, then holds something else, then is cut to half its length. `ReplaceFile`
    // gives a false value when it succeeds.
    const auto damages = {
        std::function([this] { LoseDatabase(); }),
        std::function([this] { EXPECT_FALSE(platform::ReplaceFile(DataFile("server.sqlite"), "not a database")); }),
        std::function([this] {
            const QByteArray file = *platform::ReadFile(DataFile("server.sqlite"));
            EXPECT_FALSE(platform::ReplaceFile(DataFile("server.sqlite"), file.left(file.size() / 2)));
        }),
    };
    Enter(&shell::TitleManager::getsureiKaiTile);
    Enter(&shell::TitleManager::dailyTile);
    for (int games = 1; const auto& damage : damages) {
        SCOPED_TRACE(games);
        const QStringList held = Held();
        // One game of each event comes before the loop and one more after each damage, so the
        // counts are 1, 2 and 3 as the rounds begin.
        EXPECT_EQ(held.mid(4), QStringList(2, QString::number(games))) << "an entry counts until its result";
        Kill();

        damage();
        // Cleared so that the limit of one error holds for each launch by itself.
        device.errors.clear();
        Launch();
        EXPECT_EQ(Held(), held);
        EXPECT_LE(device.errors.size(), 1) << "a file that was set aside is logged";
        EXPECT_FALSE(device.errors.join("").contains("The user is unknown."));
        Enter(&shell::TitleManager::getsureiKaiTile);
        Enter(&shell::TitleManager::dailyTile);
        ++games;
    }
    // The lost file leaves nothing to set aside, but the two damaged ones do, and the second must
    // not overwrite the first.
    EXPECT_TRUE(QFile::exists(DataFile("server.sqlite.unreadable2")));
}

TEST_F(Account, IsDeletedWhenTheServerHasForgottenItAlongWithEveryFileSetAside) {
    Launch();
    Kill();
    // From here only the device knows the account, so the deletion has to work with a server that
    // starts out empty.
    LoseDatabase();
    ASSERT_FALSE(platform::ReplaceFile(DataFile("saved.json.unreadable"), User::GenerateId().toUtf8()));
    // The trailing asterisk of the pattern below also finds this companion file, so it has to go
    // as well.
    ASSERT_FALSE(platform::ReplaceFile(DataFile("server.sqlite.unreadable2-wal"), "old results"));
    Launch();

    Open(SceneName::Setting);
    auto& deletion = Find<services::AccountDeletionManager>();
    deletion.OnClickDeleteButton();
    Step(2);
    EXPECT_TRUE(deletion.completeDialog->IsActive());
    EXPECT_TRUE(app->LocalServer()->Db().Query("SELECT id FROM users").empty());
    EXPECT_THAT(QDir(device.device->dataPath).entryList({"*.unreadable*"}, QDir::Files), testing::IsEmpty());
}

TEST_F(Account, KeepsEachDaysFiguresWhenTheServerHasLostItsFile) {
    const auto nextDay = [this] {
        Kill();
        // The clock moves while the app is down, so the next launch starts on the new day.
        device.virtualClock->SetNow(platform::Now().addDays(1));
        Launch();
    };
    const auto dailyGames = [] { return RecordData::GetDailyDataSum(EventRecordType::kyoku); };
    Launch();
    Enter(&shell::TitleManager::dailyTile);
    nextDay();
    Enter(&shell::TitleManager::dailyTile);
    Kill();
    LoseDatabase();

    for (int day = 3; day <= 4; ++day) {
        nextDay();
        Open(SceneName::Ikkyokusen);
        Step(10);
        // Days 1 and 2 had a game each before the loss, so day 3 opens with 2 and day 4 with 3.
        EXPECT_EQ(dailyGames(), day - 1) << "on day " << day << ", before its game";
        Open(SceneName::Title);
        Enter(&shell::TitleManager::dailyTile);
    }
    EXPECT_EQ(dailyGames(), 4);
}

TEST_F(Account, KeepsEachMonthsFiguresWhenTheServerHasLostItsFile) {
    const auto nextMonth = [this] {
        Kill();
        device.virtualClock->SetNow(platform::Now().addMonths(1));
        Launch();
    };
    const auto games = [](int tournament) {
        return RecordData::GetGetsureiKaiData(EventRecordType::kyoku, tournament);
    };
    Launch();
    Enter(&shell::TitleManager::getsureiKaiTile);
    nextMonth();
    Enter(&shell::TitleManager::getsureiKaiTile);
    Kill();
    LoseDatabase();

    for (int month = 3; month <= 4; ++month) {
        nextMonth();
        for (int game = 1; game <= 2; ++game) {
            Enter(&shell::TitleManager::getsureiKaiTile);
            // Tournament numbers run two ahead of the months counted here: month 3 plays number 5,
            // month 4 number 6.
            EXPECT_EQ(online::GetsureiKaiManager::GetsureiKaiJsonData()->eventId, month + 2) << "in month " << month;
            Kill();
            // The database is lost after every game, so the second game of a month must add to a
            // count that the server no longer has.
            LoseDatabase();
            Launch();
        }
    }
    // The first two months had one game each and the last two had two, 6 in all.
    EXPECT_EQ(std::tuple(games(3), games(4), games(5), games(6)), std::tuple(1, 1, 2, 2));
    EXPECT_EQ(RecordData::GetGetsureiKaiDataSum(EventRecordType::kyoku), 6);
}
