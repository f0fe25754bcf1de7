/*
 * Checks how the player's id is registered, validated, stored and read back. The id lives in two
 * places, the saved values (device.prefs) and the file GenerateId.txt, and SetGenerateId() fills
 * both. A test that empties device.prefs therefore forces the next GenerateId() to read the file,
 * which also fills the saved values again. Registration runs through the scripted server and needs
 * a few steps before its callback comes.
 */
#include "client/user/User.h"

#include <QDir>
#include <QFileInfo>

#include "client/user/FileExtensions.h"
#include "platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/client/ClientTest.h"

using namespace client;

class UserId : public ClientTest {
protected:
    const QString file = device.device->dataPath + "/GenerateId.txt";
};

TEST_F(UserId, RegistrationStoresItForItsOwnerOnly) {
    // An array of three: an empty error, the user as an array with one text of 32 bytes (D9 20),
    // and the number 7.
    fake.AnswerHex("Register", "93 A0 91 D920 30313233343536373839616263646566 30313233343536373839616263646566 07");
    QString seen;
    // The id is read inside the callback, so it must be stored before the callback runs.
    User::Register([&](const auto&) { seen = User::GenerateId(); });
    Step(2);
    EXPECT_EQ(seen, "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(fake.Sent("Register")[0].startsWith("language=Japanese&appVer="));
    EXPECT_EQ(platform::ReadFile(file), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(QFile::permissions(file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(UserId, OnlyAnIdOfAFormThatIsIssuedIsStored) {
    const QString hex = "0123456789abcdef0123456789abcdef";
    // Accepted are 32 lower-case hex digits, plain or hyphenated as 8-4-4-4-12. Braces, capitals
    // and a line break at the end are refused. The 30,000 letters "a" are all hex digits, so only
    // their number rules them out.
    for (const auto& [id, kept] : {std::pair{hex, true},
                                   {"01234567-89ab-cdef-0123-456789abcdef", true},
                                   {"01234567-89ab-cdef-0123-456789abcdef\n", false},
                                   {"01234567-89AB-CDEF-0123-456789ABCDEF", false},
                                   {"{01234567-89ab-cdef-0123-456789abcdef}", false},
                                   {hex + "\n", false},
                                   {QString(30'000, 'a'), false},
                                   {QString("ab\ncd/../") + QChar(0x202e) + "fed", false},
                                   {hex.toUpper(), false},
                                   {hex + "0", false},
                                   {hex.left(31) + "g", false}}) {
        SCOPED_TRACE(id.left(40).toStdString());
        // Both stores are emptied, or an id kept by an earlier case would pass for this one's.
        device.prefs.DeleteAll();
        QFile::remove(file);
        device.errors.clear();
        UserJson answer;
        answer.user = UserDto{id};
        fake.Answer("Register", answer);
        // Stays empty if the callback never comes, which a plain bool couldn't tell from a
        // refusal.
        std::optional<bool> answered;
        User::Register([&](const auto& reply) { answered = reply.has_value(); });
        Step(2);
        EXPECT_EQ(answered, kept);
        EXPECT_EQ(User::GenerateId(), kept ? id : "");
        EXPECT_EQ(QFile::exists(file), kept);
        if (kept) continue;
        ASSERT_EQ(device.errors.size(), 1);
        EXPECT_THAT(device.errors[0].toStdString(), testing::HasSubstr("The reply is malformed: the user id"));
        EXPECT_FALSE(device.errors[0].contains(id.left(8)));
    }
}

TEST_F(UserId, ARegistrationWithoutAUserStoresNothing) {
    // An array with nothing but an empty error. It counts as an answer, so the callback gets a
    // reply although there is no id to store.
    fake.AnswerHex("Register", "91 A0");
    bool answered = false;
    User::Register([&](const auto& reply) { answered = reply.has_value(); });
    Step(2);
    EXPECT_TRUE(answered);
    EXPECT_EQ(User::GenerateId(), "");
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(UserId, ComesBackFromTheFileAndNeverReachesTheLog) {
    User::SetGenerateId("top-secret");
    device.prefs.DeleteAll();
    EXPECT_EQ(User::GenerateId(), "top-secret");
    EXPECT_TRUE(User::Reset());
    EXPECT_EQ(User::GenerateId(), "top-secret") << "the saved values have it again";

    fake.Answer("Login", UserJson{{"Who is top-secret?"}});
    User::Login();
    Step(2);
    EXPECT_EQ(device.errors.size(), 1);
    EXPECT_FALSE(device.log.join('\n').contains("top-secret"));
}

TEST_F(UserId, SurvivesAFileThatCannotBeWritten) {
    // A folder in the file's place makes the write fail. The id must still be available in this
    // session, while Reset() reports that it didn't succeed.
    QDir().mkpath(file);
    User::SetGenerateId("abc");
    EXPECT_EQ(User::GenerateId(), "abc");
    EXPECT_TRUE(device.log.contains("GenerateId Write Failure : GenerateId.txt"));
    EXPECT_FALSE(User::Reset());
}

// A link planted in the id file's place, to a file of the player's or to none: the id takes the link's name.
TEST_F(UserId, IsNeverWrittenThroughALink) {
    const QString notes = device.device->dataPath + "/notes.txt";
    ASSERT_FALSE(platform::ReplaceFile(notes, "the player's notes"));
    // The second target doesn't exist: writing through that link would create it, which the last
    // check rules out.
    for (const QString& target : {notes, device.device->dataPath + "/nothing-here"}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(file);
        ASSERT_TRUE(QFile::link(target, file));
        User::SetGenerateId("0123456789abcdef0123456789abcdef");
        EXPECT_FALSE(QFileInfo(file).isSymLink());
        EXPECT_EQ(platform::ReadFile(file), "0123456789abcdef0123456789abcdef");
    }
    EXPECT_EQ(platform::ReadFile(notes), "the player's notes");
    EXPECT_FALSE(QFileInfo::exists(device.device->dataPath + "/nothing-here"));
}

TEST_F(UserId, AFullDiskLeavesTheFileWithTheOldId) {
    User::SetGenerateId("0123456789abcdef0123456789abcdef");
    // Runs in a child process, so the size limit can't hit the other tests. Ten bytes are too few
    // for the new id of 32, and the inner block destroys the limit before the file is read. The
    // pattern is anchored at both ends, so a mixture of old and new fails.
    EXPECT_EXIT(
        {
            {
                const FileSizeLimit full(10);
                User::SetGenerateId("fedcba9876543210fedcba9876543210");
            }
            std::cerr << platform::ReadFile(file)->toStdString();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^0123456789abcdef0123456789abcdef$");
}

TEST_F(UserId, FileIsReadAsATextEditorSavesIt) {
    const QString id = "0123456789abcdef0123456789abcdef";
    // A byte order mark and the white space around the id are dropped. Capitals are lowered only
    // in an id of hex digits; "Top-Secret" stays as it is. An empty file means no id and is no
    // error.
    const struct {
        const char* what;
        QByteArray text;
        QString read;
    } cases[] = {
        {"a line", id.toLatin1() + "\n", id},
        {"a line ended as on Windows", "\xEF\xBB\xBF" + id.toLatin1() + "\r\n", id},
        {"white space and capitals", " " + id.toUpper().toLatin1() + "\t\n", id},
        {"another server's id", "Top-Secret\n", "Top-Secret"},
        {"an emptied file", "", ""},
        {"empty lines", "\n\n", ""},
    };
    for (const auto& [what, text, read] : cases) {
        ASSERT_FALSE(platform::ReplaceFile(file, text));
        device.prefs.DeleteAll();
        EXPECT_EQ(User::GenerateId(), read) << what;
        EXPECT_EQ(device.prefs.GetString(User::GenerateIdKey), read) << what;
    }
    EXPECT_THAT(device.errors, testing::IsEmpty());
    EXPECT_FALSE(QFile::exists(file + ".unreadable"));
}

TEST_F(UserId, AFileThatHoldsNoIdIsSetAsideAndTheGameGoesOnWithout) {
    const QByteArray texts[] = {"my id", "\x01\x02\x03", "ид"};
    // A space, control characters and letters outside ASCII each make a text no id. Every read
    // moves the file to a name that is still free, here up to .unreadable3, so no earlier text is
    // overwritten.
    for (const QByteArray& text : texts) {
        ASSERT_FALSE(platform::ReplaceFile(file, text));
        EXPECT_EQ(User::GenerateId(), "");
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(platform::ReadFile(file + ".unreadable"), texts[0]);
    EXPECT_EQ(platform::ReadFile(file + ".unreadable3"), texts[2]);
    EXPECT_EQ(device.errors.size(), 3);
    EXPECT_FALSE(device.log.join('\n').contains("my id"));

    fake.AnswerHex("Register", "93 A0 91 D920 30313233343536373839616263646566 30313233343536373839616263646566 07");
    User::Register();
    Step(2);
    EXPECT_EQ(platform::ReadFile(file), "0123456789abcdef0123456789abcdef");
}

TEST_F(UserId, FileIsReadAsItIsButForAByteOrderMark) {
    ASSERT_FALSE(platform::ReplaceFile(file, "\xEF\xBB\xBFid\n"));
    // The line break stays: trimming is left to the code that reads the id.
    EXPECT_EQ(FileExtensions::ReadTextFile("GenerateId"), "id\n");
}
