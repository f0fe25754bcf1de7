/*
 * Runs the real LocalServer on its loopback port and talks to it in two ways: through the game's
 * own request classes, by Post, and through RawHttp for what the game would not send. Post sends a
 * form, lets the answer arrive with Step and returns the error that the game logged, so an empty
 * text means success. The outcome is then read from the database by Db(), or from the file itself.
 * A test that damages, swaps or deletes the file first resets the server, which closes the
 * database, and StartIfNeeded opens it again with a new token.
 */
#include "server/LocalServer.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <iostream>
#include <thread>

#include "client/remote/GeneralController.h"
#include "client/request/Url.h"
#include "client/user/User.h"
#include "platform/Files.h"
#include "server/frame/Database.h"
#include "server/frame/Gate.h"
#include "support/FileSizeLimit.h"
#include "support/client/ClientTest.h"
#include "support/server/RawHttp.h"

using namespace client;
using namespace std::chrono_literals;
using server::LocalServer;
using server::Row;
using testing::ElementsAre;

// The server starts with the member local, before the constructor's body runs, so that registering
// there already reaches it. Each test of this class thus begins with one registered player, who
// has no name yet and whose id is kept in id.
class Local : public SceneTest {
protected:
    Local() {
        User::Register();
        Step(2);
        id = User::GenerateId();
    }

    /// The error line of the log, or an empty text after a success.
    QString Post(const QString& url, const Form& form) {
        // Errors of earlier requests are dropped, so that only this one's is found. What is
        // returned is the text from "Error:" at the start of a line to the end of that line, such
        // as "The user is unknown."
        device.errors.clear();
        WebRequestExtensions::Post(url, form);
        Step(2);
        return device.errors.join("").section("\nError:", 1).section('\n', 0, 0);
    }
    QString SendFeedBack(const QString& id, const QString& type, const QString& comment) {
        return Post(Url::FeedBack("Send"),
                    {{"generate_id", id}, {"type", type}, {"comment", comment}, {"app_ver", "1"}});
    }

    /// The header line that the game's own requests carry.
    static QByteArray Pass() {
        // Read from the configuration at each call, because a new start of the server makes a new
        // token.
        return QByteArray(Url::kLocalTokenHeader) + ": " + platform::Config().Text(Url::kLocalTokenKey).toLatin1() +
               "\r\n";
    }

    // Null when the configuration names all three servers. As a member of the derived class it is
    // destroyed before the device of the base class, whose data folder holds the database.
    std::unique_ptr<LocalServer> local = LocalServer::StartIfNeeded();
    QString id;
    // SQLite may keep two more files beside this one, with -wal and -shm added to the name, so a
    // test that loses the database removes all three.
    const QString path = device.device->dataPath + "/server.sqlite";
};

TEST_F(Local, ServesEachServerWhoseUrlIsLeftOut) {
    EXPECT_EQ(QUrl(Url::Daily("GetDaily")).host(), "127.0.0.1");
    local.reset();
    device.configuration.Set("Url/event", "https://event.test");
    local = LocalServer::StartIfNeeded();
    ASSERT_TRUE(local);
    EXPECT_EQ(QUrl(Url::Daily("GetDaily")).host(), "event.test");
    for (const QString& url : {Url::User("Register"), Url::Ad("GetAdList")}) EXPECT_EQ(QUrl(url).host(), "127.0.0.1");
    // The token goes to the local server alone, never to a configured one.
    const auto headers = [this](const QString& url) {
        Post(url, {});
        return device.virtualHttp->sent.back().headers;
    };
    const QByteArray token = platform::Config().Text(Url::kLocalTokenKey).toLatin1();
    EXPECT_THAT(headers(Url::User("Login")), ElementsAre(std::pair(QByteArray(Url::kLocalTokenHeader), token)));
    EXPECT_THAT(headers(Url::Daily("GetDaily")), testing::IsEmpty());
    const QString address = QUrl(Url::User("Register")).adjusted(QUrl::RemovePath).toString();
    EXPECT_EQ(
        Url::Instance().Servers(),
        QString("The general server is the local server at %1; the event server is https://event.test; the advert "
                "server is the local server at %1.")
            .arg(address));

    // With the event server already configured, these two leave nothing for a local server to
    // serve, so none is started.
    local.reset();
    device.configuration.Set("Url/general", "https://general.test");
    device.configuration.Set("Url/advert", "https://advert.test");
    EXPECT_FALSE(LocalServer::StartIfNeeded());
}

TEST_F(Local, SetsAsideADatabaseThatItCantUseAndStartsAfresh) {
    for (int feedback = 0; feedback < 200; ++feedback) ASSERT_EQ(SendFeedBack(id, "0", QString(500, 'c')), "");
    local.reset();
    // Read after the reset, so that it also holds what a running server might still have in its
    // -wal file.
    const QByteArray full = *platform::ReadFile(path);
    const QByteArray foreign = [this] {
        {
            // The inner block ends the last use of the connection before removeDatabase, as Qt
            // requires. The result is a valid SQLite file, only without the server's tables.
            auto other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(path + ".other");
            EXPECT_TRUE(other.open() && QSqlQuery(other).exec("CREATE TABLE places (url TEXT)"));
        }
        QSqlDatabase::removeDatabase("other");
        return *platform::ReadFile(path + ".other");
    }();
    const struct {
        const char* name;
        QByteArray contents;
    } damages[] = {
        {"random bytes", QByteArray::fromHex(QByteArray("5d41402abc4b2a76b9719d911017c592").repeated(256))},
        {"truncated", full.left(full.size() / 2)},
        {"another program's", foreign},
    };
    // A file set aside doesn't overwrite an earlier one: the names are .unreadable, then
    // .unreadable2 and .unreadable3. The postfix step gives the first round no number and the
    // second a 2.
    for (int number = 0; const auto& [name, contents] : damages) {
        SCOPED_TRACE(name);
        // ReplaceFile gives something true on a failure, so ASSERT_FALSE checks that the file was
        // written.
        ASSERT_FALSE(platform::ReplaceFile(path, contents));
        device.errors.clear();
        local = LocalServer::StartIfNeeded();
        ASSERT_TRUE(local);
        EXPECT_EQ(device.errors.size(), 1);
        const QString aside = path + ".unreadable" + (number++ ? QString::number(number) : "");
        EXPECT_EQ(platform::ReadFile(aside), contents);
        EXPECT_TRUE(device.errors.value(0).contains(aside));
        EXPECT_EQ(SendFeedBack(id, "0", ""), "") << "the id was taken back";
        local.reset();
    }

    device.errors.clear();
    local = LocalServer::StartIfNeeded();
    // SQLite lets a program mark its files with this number in the header. A file with 0 there but
    // with the server's own tables is still taken as its own, unlike the other program's. The one
    // row found in it comes from the last round of damage.
    local->Db().Execute("PRAGMA application_id = 0");
    local.reset();
    local = LocalServer::StartIfNeeded();
    EXPECT_EQ(local->Db().Query("SELECT * FROM feedback").size(), 1) << "a file from before it was marked is kept";
    EXPECT_THAT(device.errors, testing::IsEmpty());
    EXPECT_FALSE(QFile::exists(path + ".unreadable4"));
}

// A link planted in the folder, to a file of the player's or to another database: the server writes through neither,
// but sets the link aside and starts afresh.
TEST_F(Local, NeverWritesThroughALinkInItsPlace) {
    local.reset();
    const QString notes = device.device->dataPath + "/../notes.txt";
    ASSERT_FALSE(platform::ReplaceFile(notes, "the player's notes"));
    // The real database becomes the second target: a file that the server could use, which must
    // still be passed over because it is reached through a link.
    ASSERT_TRUE(QFile::rename(path, path + ".moved"));
    // Left in place, these would lie beside the link although they belong to the database that has
    // just been moved away.
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    for (const QString& target : {notes, path + ".moved"}) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray before = *platform::ReadFile(target);
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(target, path));
        local = LocalServer::StartIfNeeded();
        EXPECT_EQ(SendFeedBack(id, "0", "a note"), "");
        local.reset();
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        // Compared by == inside EXPECT_TRUE, so that a failure doesn't print the bytes of a whole
        // database.
        EXPECT_TRUE(platform::ReadFile(target) == before) << "The file that the link points to was written.";
        EXPECT_EQ(QFileInfo(path + ".unreadable").symLinkTarget(), QFileInfo(target).canonicalFilePath());
        QFile::remove(path + ".unreadable");
    }
}

// SQLite opens no path of more than about 500 bytes, nor by a shorter name for it: the reason is said in words.
TEST(Database, SaysWhenItsPathIsTooLong) {
    QTemporaryDir folder;
    // The loop adds folders of 51 characters each, slash included, until the path has at least
    // 520. With the 14 of "/server.sqlite" it is then 534 to 584 bytes long, which the 5[0-9][0-9]
    // of the message matches.
    QString path = folder.path();
    while (path.size() < 520) path += "/" + QString(50, 'd');
    ASSERT_FALSE(platform::MakeFolder(path));
    try {
        server::Database database(path + "/server.sqlite");
        ADD_FAILURE() << "It was opened.";
    } catch (const server::DatabaseError& error) {
        EXPECT_THAT(error.what(), testing::MatchesRegex(".*its path is 5[0-9][0-9] bytes long.*XDG_DATA_HOME.*"));
    }
    // Just short enough.
    path = path.left(503 - 14);
    // 503 bytes with the file name. Writes follow the opening because they need a journal beside
    // the database, whose name is longer still and must open as well.
    ASSERT_FALSE(platform::MakeFolder(path));
    server::Database database(path + "/server.sqlite");
    EXPECT_NO_THROW(database.Execute("CREATE TABLE kept (value INTEGER)"));
    EXPECT_NO_THROW(database.Execute("INSERT INTO kept VALUES (1)"));
}

// With no room on the disk even for the journal, an undamaged file stays where it is, each request is answered with an
// error, and once there is room the file is used again, with all that it held.
TEST_F(Local, KeepsAnUndamagedFileThatItCantUseForNowAndTriesAgain) {
    ASSERT_EQ(Post(Url::TVGetsureiKai("UpdateUserName"), {{"generateId", id}, {"name", "みる"}, {"ver", "1"}}), "");
    local.reset();
    // With no -wal file everything is in the main file, so stored is all that there is to compare
    // with later.
    ASSERT_FALSE(QFile::exists(path + "-wal"));
    const QByteArray stored = *platform::ReadFile(path);
    const auto login = [this] {
        return Post(Url::User("Login"), {{"generateId", id}, {"appVer", "2"}, {"model", "m"}});
    };
    // The limit of zero bytes holds for the whole process, so this runs in a child process, whose
    // exit code and standard error are then checked. Both logins under the limit get an error, but
    // only one line is logged for them. When the inner block ends the limit is lifted, and the
    // same server object answers the third login from the old file, with the name still in it. The
    // section call cuts each error text's details off at the first " (".
    EXPECT_EXIT(
        {
            QString refused;
            {
                const FileSizeLimit full(0);
                local = LocalServer::StartIfNeeded();
                refused = login() + " / " + login();
            }
            const bool kept = platform::ReadFile(path) == stored && !QFile::exists(path + ".unreadable");
            const QString later = login();
            std::cerr << refused.section(" (", 0, 0).toStdString() << ", " << (kept ? "kept" : "set aside") << ", "
                      << (later.isEmpty() ? "answered later" : later.toStdString()) << ", "
                      << local->Db().First("SELECT name FROM users")->Text(0).toStdString() << ", "
                      << device.log.filter("can't use its database").size() << " logged";
            local.reset();  // and with it the look over the file, which runs beside
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "^The database failed: disk I/O error.* / The database failed: disk I/O error.*, kept, answered later, みる, "
        "1 logged$");
}

// Damage past the first page, which opening the file doesn't read: the file is set aside at the first statement that
// meets the damage, or by the look over the whole file, and the request is answered from a fresh one.
TEST_F(Local, SetsAsideAFileDamagedInsideAndAnswersFromAFreshOne) {
    for (int feedback = 0; feedback < 50; ++feedback) ASSERT_EQ(SendFeedBack(id, "0", QString(500, 'c')), "");
    local.reset();
    QByteArray damaged = *platform::ReadFile(path);
    ASSERT_GT(damaged.size(), 4096 * 4);
    // Other damage each run, which DAMAGE_SEED brings back.
    const quint32 seed = qEnvironmentVariableIsSet("DAMAGE_SEED") ? qEnvironmentVariable("DAMAGE_SEED").toUInt()
                                                                  : QRandomGenerator::system()->generate();
    std::cout << "Damaged with DAMAGE_SEED=" << seed << "\n";
    SCOPED_TRACE("DAMAGE_SEED=" + std::to_string(seed));
    QRandomGenerator random(seed);
    for (qsizetype at = 4096; at < damaged.size(); ++at) damaged[at] = char(random.generate());
    ASSERT_FALSE(platform::ReplaceFile(path, damaged));

    device.errors.clear();
    local = LocalServer::StartIfNeeded();
    // Which statement first reads a damaged page depends on the seed, so the name is sent three
    // times: each request must succeed, whether it comes before, during or after the change to a
    // fresh file.
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(Post(Url::TVGetsureiKai("UpdateUserName"), {{"generateId", id}, {"name", "みる"}, {"ver", "1"}}), "");
    }
    // It may be that no request met the damage. Then the look over the whole file finds it, and as
    // that runs beside the requests, its log line is waited for.
    EXPECT_TRUE(RunUntil([this] { return !device.log.filter(".unreadable").isEmpty(); }, 5));
    // Leaves time for a second setting aside to show, if the look and a request had both acted on
    // the same damage.
    Step(10);
    EXPECT_EQ(platform::ReadFile(path + ".unreadable"), damaged);
    EXPECT_FALSE(QFile::exists(path + ".unreadable2"));
    EXPECT_EQ(device.log.filter("can't use its database").size(), 1);
    EXPECT_EQ(local->Db().First("SELECT name FROM users")->Text(0), "みる") << "the player was taken back";
}

// Another program that writes the file, as a second copy of the game once did: a request waits for it.
TEST_F(Local, AWriteWaitsForAnotherProgramsTransaction) {
    int answered = 0;
    for (int round = 0; round < 10; ++round) {
        std::atomic<bool> holding = false;
        std::thread other([&] {
            {
                // Qt allows a connection to be used only in the thread that made it, so it is
                // opened, used and removed in here.
                auto db = QSqlDatabase::addDatabase("QSQLITE", "other");
                db.setDatabaseName(path);
                QSqlQuery query(db);
                // IMMEDIATE takes the write lock at once instead of at the first write, so another
                // writer has to wait from here to the COMMIT.
                if (!db.open() || !query.exec("BEGIN IMMEDIATE") || !query.exec("UPDATE users SET model = 'other'")) {
                    ADD_FAILURE() << query.lastError().text().toStdString();
                }
                // Set after a failure as well, or the loop that waits for it would never end.
                holding = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                query.exec("COMMIT");
            }
            QSqlDatabase::removeDatabase("other");
        });
        while (!holding) std::this_thread::yield();
        // Login stores the version and the model, so it needs the write lock, and it can succeed
        // only by waiting until the other thread commits.
        answered += Post(Url::User("Login"), {{"generateId", id}, {"appVer", "2"}, {"model", "m"}}).isEmpty();
        other.join();
    }
    EXPECT_EQ(answered, 10);
}

TEST_F(Local, TakesBackAnIdThatItIssuedAndHasLost) {
    ASSERT_EQ(Post(Url::TVGetsureiKai("UpdateUserName"), {{"generateId", id}, {"name", "みる"}, {"ver", "1"}}), "");
    local.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
    local = LocalServer::StartIfNeeded();

    // No registration comes first: an id of the form that the server issues is enough to get a new
    // row, here with version 2 from this login.
    EXPECT_EQ(Post(Url::User("Login"), {{"generateId", id}, {"appVer", "2"}, {"model", "m"}}), "");
    EXPECT_EQ(local->Db().First("SELECT name, app_version FROM users")->Text(1), "2");
    EXPECT_EQ(local->Db().First("SELECT name FROM users")->Text(0), "") << "the name was lost with the file";
    EXPECT_EQ(Post(Url::TVGetsureiKai("UpdateUserName"), {{"generateId", id}, {"name", "みる"}, {"ver", "1"}}), "");
    EXPECT_EQ(local->Db().Query("SELECT id FROM users").size(), 1);

    local.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
    local = LocalServer::StartIfNeeded();
    // Deleting an account that the new file never held succeeds too, and leaves no row behind.
    EXPECT_EQ(Post(Url::User("AccountDeletion"), {{"generateId", id}}), "");
    EXPECT_TRUE(local->Db().Query("SELECT id FROM users").empty());
}

// A general server of the configuration issues GUIDs, while this one serves the events: the game keeps the id, and this
// server knows the player by it. An id of no form that is issued stays a stranger's.
TEST_F(Local, KnowsAPlayerWhomAConfiguredGeneralServerRegistered) {
    local.reset();
    device.configuration.Set("Url/general", "https://general.test");
    // Plays the configured server: it answers Register with the GUID, which the game then keeps as
    // its id.
    FakeServer general(device);
    const QString guid = "01234567-89ab-cdef-0123-456789abcdef";
    general.Answer("Register", UserJson{.user = UserDto{guid}});
    device.prefs.DeleteAll();
    User::Register();
    Step(2);
    ASSERT_EQ(User::GenerateId(), guid);
    local = LocalServer::StartIfNeeded();
    ASSERT_TRUE(local);

    // Sends the fields of both profile endpoints in one form. A userId of -1 asks for the sender's
    // own profile.
    const auto profile = [this](const QString& url, const QString& id) {
        return Post(url, {{"generateId", id}, {"userId", -1}, {"platform", 0}, {"ver", "1"}});
    };
    EXPECT_EQ(Post(Url::TVGetsureiKai("UpdateUserName"), {{"generateId", guid}, {"name", "みる"}, {"ver", "1"}}), "");
    EXPECT_EQ(profile(Url::TVGetsureiKai("GetUserGetsureiKai"), guid), "");
    EXPECT_EQ(profile(Url::Daily("GetUserDaily"), guid), "");
    // The form of a GUID is matched exactly: capitals, braces, other separators or 35 characters
    // in place of 36 all make a stranger.
    for (const QString& stranger : {guid.toUpper(), "{" + guid + "}", QString(guid).replace('-', '_'), guid.left(35)}) {
        EXPECT_EQ(profile(Url::Daily("GetUserDaily"), stranger), "The user is unknown.") << stranger.toStdString();
    }
    // The first player has no name, so MAX finds the new one's. The count of 2 below also shows
    // that no stranger got a row.
    EXPECT_EQ(local->Db().First("SELECT COUNT(*), MAX(name) FROM users")->Text(1), "みる");
    EXPECT_EQ(local->Db().First("SELECT COUNT(*) FROM users")->Int(0), 2) << "the first player's and this one";
}

// While the saved values lack the id, as after they were set aside: the player logs in as before, also once the
// server has lost its file.
TEST_F(Local, AnIdFileSavedByATextEditorKeepsThePlayer) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost" : "kept");
        if (lost) {
            local.reset();
            for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
            local = LocalServer::StartIfNeeded();
        }
        // The game has to undo both the capitals and the line end before it sends the id, since
        // the server takes an id with either for a stranger's.
        ASSERT_FALSE(
            platform::ReplaceFile(device.device->dataPath + "/GenerateId.txt", id.toUpper().toLatin1() + "\r\n"));
        device.prefs.DeleteAll();
        EXPECT_EQ(Post(Url::User("Login"), {{"generateId", User::GenerateId()}, {"appVer", "1"}, {"model", "m"}}), "");
        EXPECT_EQ(device.prefs.GetString(User::GenerateIdKey), id);
    }
    EXPECT_EQ(local->Db().Query("SELECT id FROM users").size(), 1);
}

TEST_F(Local, RefusesStrangersAndMalformedForms) {
    // The later ones miss the form of an id by little: one digit short, one too many, a line break
    // at the end, or a letter beyond f.
    const QString strangers[] = {"' OR 1=1 --", "", id.toUpper(), id.left(31), id + "0", id + "\n", id.left(31) + "g"};
    for (const QString& stranger : strangers) EXPECT_EQ(SendFeedBack(stranger, "0", ""), "The user is unknown.");
    EXPECT_EQ(local->Db().Query("SELECT id FROM users").size(), 1);
    EXPECT_EQ(SendFeedBack(User::GenerateId(), "zero", ""), "The field type is malformed.");
    EXPECT_EQ(Post(Url::User("UpdateTutorialProgress"), {{"generateId", User::GenerateId()}}),
              "The field progress is missing.");
    EXPECT_THAT(Post(Url::User("Nothing"), {}).toStdString(), testing::HasSubstr("Not Found"));
    EXPECT_TRUE(local->Db().Query("SELECT * FROM feedback").empty());
}

// As another program of the machine, or a web page's form, would post; a refused body is not read in full.
TEST_F(Local, RefusesWhatTheGameNeverSendsBeforeStoringAnything) {
    const QUrl url(Url::FeedBack("Send"));
    const QByteArray path = url.path().toUtf8();
    const QByteArray host = url.authority().toUtf8();
    // Four fields, of which the comment comes last and is left open, so that a case can lengthen
    // it or add further fields.
    const QByteArray form = "generate_id=" + User::GenerateId().toUtf8() + "&type=0&app_ver=1&comment=";
    // The game's own, with its token, so that each case meets the check that it is for.
    const auto post = [&](const QByteArray& body, const QByteArray& more = {}, const QByteArray& to = {}) {
        return RawHttp{RawHttp::Head(path, to.isEmpty() ? host : to, body.size(), Pass() + more) + body};
    };
    // The same post with its head changed.
    const auto edited = [&](const QByteArray& from, const QByteArray& to) {
        return RawHttp{QByteArray(post(form).head).replace(from, to)};
    };
    // A request without a body that stores nothing.
    const auto ask = [&](const QByteArray& to, const QByteArray& more = {}) {
        return RawHttp::Head(to, host, 0, Pass() + more);
    };
    const QByteArray port = QByteArray::number(url.port());
    // Announces 64 MB more than form holds. The cases send them as 1,024 pieces of 65,536 bytes,
    // so a sender that gets to the end has sent exactly the stated length.
    const QByteArray huge = RawHttp::Head(path, host, form.size() + (64 << 20), Pass()) + form;
    // An answer lists the statuses that the sender gets, with "closed" after them where the
    // connection's end is awaited. chopped(2) cuts the blank line off a head, which therefore
    // stays open until the second part brings an Origin line and the blank line. The NUL's line is
    // given its length of 13, as the literal would otherwise end at the NUL. The 33 fields are the
    // form's 4 and 29 more.
    const struct {
        const char* what;
        RawHttp request;
        std::string answer;
    } cases[] = {
        {"a body of 64 MB", {huge, QByteArray(1 << 16, 'x'), 1024}, "413"},
        {"a body of 64 MB from a sender that reads no answer before it has sent all",
         {huge, QByteArray(1 << 16, 'x'), 1024, true},
         "413"},
        {"a head that comes in two parts",
         {.head = RawHttp::Head(path, host, 0, Pass()).chopped(2),
          .body = "Origin: http://evil.test\r\n\r\n",
          .apart = true},
         "403"},
        {"a head that comes in two parts, and then 64 MB from a sender that reads no answer before it has sent all",
         {.head = RawHttp::Head(path, host, form.size() + (64 << 20), Pass()).chopped(2),
          .body = "Origin: http://evil.test\r\n\r\n" + QByteArray(64 << 20, 'x'),
          .deaf = true,
          .apart = true},
         "403"},
        {"a body with no stated length", post(form, "Transfer-Encoding: chunked\r\n"), "411"},
        {"two stated lengths", post(form, "Content-Length: 0\r\n"), "400"},
        {"a length that is not digits", edited("Content-Length: ", "Content-Length: +"), "400"},
        {"33 fields", post(form + QByteArray("&f=1").repeated(29)), "413"},
        {"a field of 40,000 characters", post(form + QByteArray(40000, 'x')), "413"},
        {"a head of 10,000 bytes", post(form, "Cookie: " + QByteArray(10000, 'x') + "\r\n"), "431"},
        {"another host", post(form, {}, "evil.test:" + port), "421"},
        {"another name of this host", post(form, {}, "localhost:" + port), "421"},
        {"a second host", post(form, "Host: evil.test\r\n"), "400"},
        {"no host", edited("Host: ", "X-Host: "), "400"},
        {"a host in the request line", edited("POST /", "POST http://evil.test/"), "400"},
        {"HTTP/9.9", edited("HTTP/1.1", "HTTP/9.9"), "505"},
        {"a tunnel", edited("POST ", "CONNECT "), "400"},
        {"another protocol", post(form, "Connection: Upgrade\r\nUpgrade: websocket\r\n"), "400"},
        {"a header name with a space", post(form, "X Host: evil.test\r\n"), "400"},
        {"a header without a colon", post(form, "Host evil.test\r\n"), "400"},
        {"lines that end in LF alone", {ask("/General/GetGeneralList").replace("\r\n", "\n")}, "400"},
        {"lines that end in LF alone, for another host",
         {QByteArray(post(form, {}, "evil.test:" + port).head).replace("\r\n", "\n")},
         "400"},
        {"a CR alone", post(form, "X-Note: a\rb\r\n"), "400"},
        {"a NUL", post(form, QByteArray("X-Note: a\0b\r\n", 13)), "400"},
        {"a page of another origin", post(form, "Origin: http://evil.test\r\n"), "403"},
        {"a page of no origin", post(form, "Origin: null\r\n"), "403"},
        {"a page that another origin served", post(form, "Referer: http://" + host + ".evil.test/\r\n"), "403"},
        {"nine requests at once", {ask("/General/GetGeneralList").repeated(9)}, "429"},
        {"two requests at once, answered in order",
         {.head = ask("/FeedBack/Nothing") + ask("/General/GetGeneralList"), .answers = 2},
         "404 200"},
        {"a request that asks to close the connection",
         {.head = ask("/General/GetGeneralList", "Connection: close\r\n"), .untilClosed = true},
         "200 closed"},
        {"an HTTP/1.0 request",
         {.head = ask("/General/GetGeneralList").replace("HTTP/1.1", "HTTP/1.0"), .untilClosed = true},
         "200 closed"},
    };
    for (const auto& [what, request, answer] : cases) EXPECT_EQ(request.SendWhileServing(url.port()), answer) << what;
    // Many of the cases carry the token and a complete form, so a check made only after the
    // storing would leave a row here.
    EXPECT_TRUE(local->Db().Query("SELECT * FROM feedback").empty());

    // The most that is taken, also from the server's own page.
    const QByteArray most = form + QByteArray(32 * 1024, 'x') + QByteArray("&f=1").repeated(28);
    EXPECT_EQ(post(most, "Origin: http://" + host + "\r\nReferer: http://evil.test/\r\n").SendWhileServing(url.port()),
              "200");
    EXPECT_EQ(local->Db().Query("SELECT * FROM feedback").size(), 1);
}

// Another user of the machine sees the port (`ss -ltn` lists it) and may post anything there, but only the game knows
// the token: without it nothing is read or stored, not even a registration or the player's own id.
TEST_F(Local, ServesOnlyThePlayersGameAndNoOtherUserOfTheMachine) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can send as another user.";
    ASSERT_EQ(Post(Url::TVGetsureiKai("UpdateUserName"), {{"generateId", id}, {"name", "みる"}, {"ver", "1"}}), "");
    const QByteArray token = platform::Config().Text(Url::kLocalTokenKey).toLatin1();
    ASSERT_EQ(token.size(), 64);
    const QByteArray header = QByteArray(Url::kLocalTokenHeader) + ": ";
    // Just within the 32,768 characters that a field may have, so that the 403 is for the token
    // and doesn't hide a 413 for the size.
    const QByteArray big(32000, 'x');
    const QByteArray registration = "language=" + big + "&appVer=" + big + "&model=" + big;
    const QByteArray rename =
        "generateId=" + id.toUtf8() + "&ver=1&name=" + QUrl::toPercentEncoding("運営からのお知らせ");
    const auto post = [](const QString& url, const QByteArray& form, const QByteArray& more = {}) {
        const QUrl to(url);
        return RawHttp::Head(to.path().toUtf8(), to.authority().toUtf8(), form.size(), more) + form;
    };
    // The same length and 63 equal digits, so only a comparison of the whole token refuses it.
    QByteArray otherDigit = token;
    otherDigit[63] = otherDigit[63] == '0' ? '1' : '0';

    const QString registering = Url::User("Register"), renaming = Url::TVGetsureiKai("UpdateUserName");
    const quint16 port = QUrl(registering).port();
    // The token must be exact and must come once, as a header: in capitals, beside a second such
    // header or as a field of the form it gets 403. The last case states 64 MB but sends only the
    // start, so its refusal can't wait for the whole body.
    const struct {
        const char* what;
        QByteArray request;
        std::string answer;
    } cases[] = {
        {"a registration", post(registering, registration), "403"},
        {"a rename with the player's id", post(renaming, rename), "403"},
        {"an empty token", post(registering, registration, header + "\r\n"), "403"},
        {"a token that differs in its last digit", post(registering, registration, header + otherDigit + "\r\n"),
         "403"},
        {"the token in capitals", post(registering, registration, header + token.toUpper() + "\r\n"), "403"},
        {"the token and another", post(registering, registration, header + token + "\r\n" + header + "0\r\n"), "403"},
        {"the token in the form", post(registering, registration + "&" + header.chopped(2) + "=" + token), "403"},
        {"a body of 64 MB, of which the start comes",
         RawHttp::Head(QUrl(registering).path().toUtf8(), QUrl(registering).authority().toUtf8(), 64 << 20) +
             registration,
         "403"},
    };
    for (const auto& [what, request, answer] : cases) {
        EXPECT_EQ(RawHttp::AsAnotherUser(port, request), answer) << what;
    }
    EXPECT_EQ(local->Db().Query("SELECT id FROM users").size(), 1);
    EXPECT_EQ(local->Db().First("SELECT name FROM users")->Text(0), "みる");

    // What the game sends, with its token, is answered from there too: the token is what is checked.
    EXPECT_EQ(RawHttp::AsAnotherUser(port, post(renaming, rename, "local-server-token: " + token + "\r\n")), "200");
    EXPECT_EQ(local->Db().First("SELECT name FROM users")->Text(0), "運営からのお知らせ");

    // A new start makes a new token, and the game goes on with it.
    local.reset();
    local = LocalServer::StartIfNeeded();
    const QString renamingAgain = Url::TVGetsureiKai("UpdateUserName");
    EXPECT_NE(platform::Config().Text(Url::kLocalTokenKey).toLatin1(), token);
    // The old token still has the right form, but it went with the server that was stopped.
    EXPECT_EQ(RawHttp::AsAnotherUser(QUrl(renamingAgain).port(), post(renamingAgain, rename, header + token + "\r\n")),
              "403");
    EXPECT_EQ(Post(Url::User("Login"), {{"generateId", id}, {"appVer", "1"}, {"model", "m"}}), "");
    EXPECT_FALSE(device.log.join('\n').contains(token)) << "the token was logged";
}

// Also where the user's logging rules turn on the HTTP server's own messages, which tell each request's headers.
TEST_F(Local, KeepsTheTokenOutOfEveryLog) {
    // The handler is a plain function pointer, so its lambda can capture nothing and needs a
    // static list to write to.
    static QStringList messages;
    messages.clear();
    QLoggingCategory::setFilterRules("qt.httpserver*=true\nmiruteo*=true");
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
    // Puts the handler and the rules back however the test ends, also when an ASSERT returns
    // early.
    const auto restore = qScopeGuard([before] {
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules({});
    });
    // Started again with the rules on, so that the messages of the start itself are among those
    // searched.
    local.reset();
    local = LocalServer::StartIfNeeded();
    EXPECT_EQ(Post(Url::User("Login"), {{"generateId", id}, {"appVer", "1"}, {"model", "m"}}), "");
    EXPECT_EQ(Post(Url::User("Nothing"), {{"generateId", id}}).isEmpty(), false);
    const QString token = platform::Config().Text(Url::kLocalTokenKey);
    // Every text contains the empty one, so without a token the checks below would fail for the
    // wrong reason.
    ASSERT_FALSE(token.isEmpty());
    for (const QStringList& log : {messages, device.log}) {
        EXPECT_FALSE(log.join('\n').contains(token)) << log.join('\n').toStdString();
    }
}

// As a program of the machine that asks and never reads, or opens connections and never asks, would cost the game.
TEST_F(Local, CutsOffWhoeverDoesNotReadOrAskAndServesTheGame) {
    // Long texts in each field make the list of hands a large reply. Only the data's length
    // varies: 4,000 characters are the most that is taken, and 4,001 are refused.
    const auto upload = [&](int data) {
        return Post(Url::TVPicup("InsertPaifu"), {{"generateId", id},
                                                  {"ver", QString(32, '9')},
                                                  {"description", QString(32, u'満')},
                                                  {"han", 13},
                                                  {"data", QString(data, '1')},
                                                  {"platform", 0},
                                                  {"point", 1},
                                                  {"filterYaku", QString(1000, '1')},
                                                  {"filterYakuman", QString(1000, '1')},
                                                  {"manganType", 6}});
    };
    EXPECT_EQ(upload(4001), "The field data is too long.");
    for (int hand = 0; hand < 100; ++hand) ASSERT_EQ(upload(4000), "");

    const QUrl url(Url::TVPicup("GetPaifuPicUp"));
    const QByteArray ask = RawHttp::Head(url.path().toUtf8(), url.authority().toUtf8(), 12, Pass()) + "tableIndex=0";
    // A hundred requests on one connection, the head once and the body 99 times, from a sender
    // that doesn't read meanwhile. They come 20 ms apart, as nine at once would already be
    // answered with 429.
    const RawHttp unread{.head = ask, .body = ask, .repeat = 99, .deaf = true, .answers = 100, .pause = 20ms};
    const std::string answer = unread.SendWhileServing(url.port());
    EXPECT_THAT(answer, testing::EndsWith("cut off"));
    // Each "200" in the answer has one 2, so this counts the replies that went out before the cut:
    // fewer than half of those asked for.
    EXPECT_LT(std::ranges::count(answer, '2'), 50) << "the replies that it was sent";
    EXPECT_EQ(Post(Url::User("Login"), {{"generateId", id}, {"appVer", "1"}, {"model", "m"}}), "");

    std::vector<int> idle;
    for (int connection = 0; connection < 100; ++connection) {
        idle.push_back(RawHttp::Open(url.port()));
        QCoreApplication::processEvents();  // which the kernel's queue of connections to accept awaits
    }
    Step(2);
    EXPECT_EQ(Post(Url::User("Login"), {{"generateId", id}, {"appVer", "1"}, {"model", "m"}}), "");
    const auto open = std::ranges::count_if(idle, [](int socket) { return !RawHttp::IsClosed(socket); });
    // Idle connections were closed to make room, but not the latest one, so a newcomer isn't
    // turned away because others sit there silent.
    EXPECT_LT(open, server::Limits::kMostConnections);
    EXPECT_FALSE(RawHttp::IsClosed(idle.back()));
    for (const int socket : idle) ::close(socket);
}

TEST_F(Local, KeepsNoNameThatCameInInvalidUtf8) {
    const QUrl url(Url::TVGetsureiKai("UpdateUserName"));
    // Returns the name that is stored, since the status is 200 whether or not the name was kept.
    const auto rename = [&](const QByteArray& name) {
        const QByteArray form = "generateId=" + id.toUtf8() + "&ver=1&name=" + name;
        const RawHttp request{RawHttp::Head(url.path().toUtf8(), url.authority().toUtf8(), form.size(), Pass()) + form};
        EXPECT_EQ(request.SendWhileServing(url.port()), "200");
        return local->Db().First("SELECT name FROM users")->Text(0);
    };
    EXPECT_EQ(rename("%FF%FEab"), "");
    // The first two of a character's three bytes. The last call sends such characters whole and
    // shows that the names before were lost for their bytes alone.
    EXPECT_EQ(rename("%E3%81"), "");
    EXPECT_EQ(rename("%ED%A0%80"), "") << "a surrogate";
    EXPECT_EQ(rename("%E3%81%BF%E3%82%8B"), "みる");
}

// So that no player, nor a program that posts as one, can fill the disk.
TEST_F(Local, KeepsOfEachKindOnlyTheNewestThatTheGameCouldShow) {
    for (int sent = 0; sent < 25; ++sent) {
        ASSERT_EQ(SendFeedBack(id, "0", QString::number(sent)), "");
        ASSERT_EQ(Post(Url::History("InsertDefectReport"),
                       {{"generateId", id}, {"ver", "1"}, {"description", QString::number(sent)}, {"data", "x"}}),
                  "");
    }
    // Of 0 to 24 the newest twenty are 5 to 24, hence a count of 20 and a least value of 5. The
    // CAST is needed because the columns hold text, in which 10 sorts before 5.
    for (const char* kind : {"SELECT COUNT(*), MIN(CAST(comment AS INTEGER)) FROM feedback",
                             "SELECT COUNT(*), MIN(CAST(description AS INTEGER)) FROM defect_reports"}) {
        const Row kept = *local->Db().First(kind);
        EXPECT_EQ(std::pair(kept.Int(0), kept.Int(1)), std::pair(20, 5)) << kind;
    }

    const auto upload = [&](int manganType, const QString& filterYaku) {
        return Post(Url::TVPicup("InsertPaifu"), {{"generateId", id},
                                                  {"ver", "1"},
                                                  {"description", " "},
                                                  {"han", 1},
                                                  {"data", "1"},
                                                  {"platform", 0},
                                                  {"point", 1},
                                                  {"filterYaku", filterYaku},
                                                  {"filterYakuman", "0"},
                                                  {"manganType", manganType}});
    };
    for (int hand = 0; hand < 5; ++hand) ASSERT_EQ(upload(0, "01"), "");
    for (int hand = 0; hand < 120; ++hand) ASSERT_EQ(upload(5, "0"), "");
    ASSERT_EQ(upload(0, "0"), "") << "a hand that neither list shows";
    // Each kind of hand is trimmed by itself: the 120 with a mangan_type fall to 100, while the
    // five with 01 in filterYaku stay though they are older. The hand that belongs to neither is
    // not kept, which makes 100 + 5 = 105.
    EXPECT_EQ(local->Db().First("SELECT COUNT(*) FROM paifu WHERE mangan_type > 0")->Int(0), 100);
    EXPECT_EQ(local->Db().First("SELECT COUNT(*) FROM paifu")->Int(0), 105);
}

TEST_F(Local, KeepsATextAsItCameUntilTheAccountIsDeleted) {
    // The plus, the equals sign and the ampersand have a meaning in a form's encoding and the
    // quote has one in SQL, so a step that didn't escape them would change the text.
    const QString comment = "1+1=2 & 東'); DROP TABLE users; --";
    EXPECT_EQ(SendFeedBack(id, "0", comment), "");
    EXPECT_EQ(local->Db().First("SELECT comment FROM feedback")->Text(0), comment);

    EXPECT_EQ(Post(Url::User("AccountDeletion"), {{"generateId", id}}), "");
    EXPECT_TRUE(local->Db().Query("SELECT * FROM users").empty());
    EXPECT_TRUE(local->Db().Query("SELECT * FROM feedback").empty());
    local.reset();
    // Searches the raw file, because SQLite may leave the bytes of a deleted row in free space,
    // where no query sees them. The reset comes first so that the deletion has reached the main
    // file.
    EXPECT_FALSE(platform::ReadFile(device.device->dataPath + "/server.sqlite")->contains("DROP TABLE"));
}

TEST_F(Local, AcceptsEveryReport) {
    // Among these are values at the edges: an empty referrer, a click of 2 to the 40th, which a
    // 32-bit int can't hold, a negative battleType, and an advertisingId that comes without a
    // player's id.
    const std::pair<QString, Form> reports[] = {
        {Url::User("UpdateTutorialProgress"), {{"generateId", id}, {"progress", 7}}},
        {Url::InstallReferrer("Register"), {{"generate_id", id}, {"referrer", ""}, {"click", 1LL << 40}, {"begin", 2}}},
        {Url::History("InsertDefectReport"), {{"generateId", id}, {"ver", "1"}, {"description", "d"}, {"data", "x"}}},
        {Url::History("InsertKyokuResultNewNew"),
         {{"generateId", id},
          {"data", "x"},
          {"resultType", "r"},
          {"vertical", 1},
          {"rank", 0},
          {"battleType", -2},
          {"cpuLevelAvarage", 1.5}}},
        {Url::Ad("InsertAdvertisingId"), {{"advertisingId", "a"}}},
    };
    for (const auto& [url, form] : reports) EXPECT_EQ(Post(url, form), "") << url.toStdString();
}

TEST_F(Local, SettingsUnlockTicketsAndTheBonusAndForceNoUpdate) {
    GeneralController::GeneralGet();
    // The answer is what fills Remote(), so it must have arrived before the checks.
    Step(2);
    EXPECT_TRUE(Remote().ShowFlg && Remote().VideoIcon_Title && Remote().VideoIcon_Game && Remote().loginBonusActive);
    EXPECT_EQ(Remote().mstLoginBonus.size(), 7);
    EXPECT_FALSE(Remote().update.ShowStart);
}
