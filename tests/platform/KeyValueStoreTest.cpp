/*
 * Checks KeyValueStore through real files: a test saves with one store, then reads the path with a
 * fresh one, so values still held in memory can't hide a bad file. Failures are provoked with a
 * file in the folder's place, a size limit or a killed process, and counted in the device's errors
 * or the player's waiting messages. The last two tests cover the text form of dates and the
 * overriding of the configuration.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocale>
#include <csignal>

#include "platform/Files.h"
#include "platform/virtual/VirtualPlatform.h"
#include "support/FileSizeLimit.h"
#include "support/Printers.h"

namespace {

using namespace platform;

class SavedValues : public testing::Test {
protected:
    // Members are initialised in this order, so the device exists before ThisDevice() is asked for
    // its data path.
    VirtualPlatform device;
    const QString path = ThisDevice().dataPath + "/saved.json";
};

TEST_F(SavedValues, ComeBackAsTheyWereSaved) {
    KeyValueStore store(path);
    store.SetInt("count", -7);
    store.SetFloat("volume", 0.3F);
    store.SetString("name", "東,\"南\"\n");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);

    const KeyValueStore read(path);
    EXPECT_EQ(read.GetInt("count"), -7);
    EXPECT_EQ(read.GetFloat("volume"), 0.3F);
    EXPECT_EQ(read.GetString("name"), "東,\"南\"\n");
    // "name" holds a string, so reading it as a number gives the fallback 5.
    EXPECT_EQ(read.GetInt("name", 5), 5);
    EXPECT_FALSE(read.HasKey("unsaved"));
}

TEST_F(SavedValues, EachUnreadableFileIsSetAside) {
    // The first is cut off in the middle; the second is valid JSON, but an array instead of an
    // object. Both must count as unreadable.
    for (const char* damaged : {"{\"count\": 1", "[]"}) {
        ASSERT_FALSE(ReplaceFile(path, damaged));
        KeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("count"));
        store.SetInt("count", 2);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(path + ".unreadable"), "{\"count\": 1");
    // The second file gets a number because ".unreadable" is taken; the first one must not be
    // overwritten.
    EXPECT_EQ(ReadFile(path + ".unreadable2"), "[]");
    EXPECT_EQ(device.errors.size(), 2);
}

TEST_F(SavedValues, AFailedSaveIsReportedAndTriedAgain) {
    ASSERT_FALSE(ReplaceFile(path, "a file where the folder should be"));
    KeyValueStore store(path + "/saved.json");
    store.SetInt("count", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(device.errors.size(), 1);

    QFile::remove(path);
    // No value was set since the failure, so a failed save must leave the store still wanting to
    // write.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(path + "/saved.json").GetInt("count"), 1);
}

// However often the saves fail, the player is told once for each reason, and not again after a save that succeeded.
TEST_F(SavedValues, ThePlayerIsToldOnceForEachReasonThatNothingIsKept) {
    ASSERT_FALSE(ReplaceFile(path, "a file where the folder should be"));
    KeyValueStore store(path + "/saved.json");
    // The value changes each time, so each Save has something to write and fails anew: three
    // failures, one message.
    for (int count = 1; count <= 3; ++count) {
        store.SetInt("count", count);
        EXPECT_FALSE(store.Save());
    }
    ASSERT_EQ(Trouble().Waiting().size(), 1);
    EXPECT_THAT(Trouble().Waiting()[0].toStdString(), testing::HasSubstr("is not a folder"));

    QFile::remove(path);
    EXPECT_TRUE(store.Save());
    // The successful save made a folder at this path, which has to go before a file can block it
    // again.
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_FALSE(ReplaceFile(path, "a file again"));
    store.SetInt("count", 4);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Trouble().Waiting().size(), 1);

    KeyValueStore(path + "/elsewhere/saved.json").Save();  // nothing changed, so nothing is written
    // A name of 300 characters is over the usual limit of 255 bytes, which gives a second,
    // different reason.
    KeyValueStore other(QString(300, 'n') + "/saved.json");
    other.SetInt("count", 1);
    EXPECT_FALSE(other.Save());
    EXPECT_EQ(Trouble().Waiting().size(), 2);
    Trouble().Dismiss();
    EXPECT_THAT(Trouble().Waiting()[0].toStdString(), testing::HasSubstr("File name too long"));
}

// As on a full disk: the file keeps the last values that were saved whole, the failure is logged once, and the values
// that are held in memory reach the file once there is room again.
TEST_F(SavedValues, AFullDiskLeavesTheLastSavedValues) {
    KeyValueStore store(path);
    store.SetString("name", QString(400, 'x'));
    ASSERT_TRUE(store.Save());
    const QByteArray saved = *ReadFile(path);
    // The block runs in a child process, so neither the limit nor the exit touches this one. The
    // 400 characters saved before make the file larger than the limit of 100, so each of the three
    // saves fails. The limit ends with the inner braces, and the last Save then writes count 3.
    EXPECT_EXIT(
        {
            int succeeded = 0;
            {
                const FileSizeLimit full(100);
                for (int count = 1; count <= 3; ++count) {
                    store.SetInt("count", count);
                    succeeded += store.Save();
                }
            }
            std::cerr << succeeded << " saved, " << (ReadFile(path) == saved ? "kept" : "lost") << ", "
                      << device.errors.size() << " error, ";
            std::cerr << (store.Save() && KeyValueStore(path).GetInt("count") == 3 ? "saved later" : "not saved later");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^0 saved, kept, 1 error, saved later$");
}

TEST_F(SavedValues, AKillDuringASaveLeavesTheOldOrTheNewValues) {
    KeyValueStore store(path);
    // The same number is set before and after a long padding, so a file that mixes two saves would
    // show as "first" differing from "second".
    const auto save = [&](int generation) {
        store.SetInt("first", generation);
        store.SetString("padding", QString(100'000, 'x'));
        store.SetInt("second", generation);
        store.Save();
    };
    save(1);

    for (int attempt = 1; attempt <= 20; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it never leaves it; the parent goes straight on to
        // the kill.
        for (int generation = 2; writer == 0; ++generation) save(generation);
        // The kill comes after 0.7 ms in the first attempt and 14 ms in the last, to hit different
        // moments of a save. Each child starts again from generation 2, so the number in the file
        // may go down between attempts and only equality is checked.
        usleep(700 * attempt);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const KeyValueStore read(path);
        ASSERT_GE(read.GetInt("first"), 1);
        ASSERT_EQ(read.GetInt("first"), read.GetInt("second"));
    }
}

// Saves in the background reach the file in order, the last one whole, and never over a later save at once.
TEST_F(SavedValues, SavesInTheBackgroundEndWithTheNewestValues) {
    {
        KeyValueStore store(path);
        for (int count = 1; count <= 200; ++count) {
            store.SetInt("count", count);
            store.SetString("padding", QString(count * 100, 'x'));
            store.SaveInBackground();
            if (count == 150) {
                store.SetInt("last", count);
                // Background saves may still be under way here. The file must hold 150 as soon as
                // Save returns, and no older writing may replace it afterwards.
                ASSERT_TRUE(store.Save());
                EXPECT_EQ(KeyValueStore(path).GetInt("count"), 150);
            }
        }
        store.FinishWriting();
        EXPECT_EQ(KeyValueStore(path).GetInt("count"), 200);
        store.SetInt("count", 201);
        store.SaveInBackground();
    }
    // The store's end waits for its last writing.
    const KeyValueStore read(path);
    EXPECT_EQ(read.GetInt("count"), 201);
    EXPECT_EQ(read.GetString("padding").size(), 20'000);
    EXPECT_EQ(read.GetInt("last"), 150);
    EXPECT_TRUE(device.errors.empty());
}

TEST_F(SavedValues, AFailedSaveInTheBackgroundIsReportedOnceAndTriedAgain) {
    ASSERT_FALSE(ReplaceFile(path, "a file where the folder should be"));
    KeyValueStore store(path + "/saved.json");
    for (int count = 1; count <= 3; ++count) {
        store.SetInt("count", count);
        store.SaveInBackground();
        // Waiting in each round gives every save its own failure, so the single error shows that
        // repeats are not reported.
        store.FinishWriting();
    }
    EXPECT_EQ(device.errors.size(), 1);

    QFile::remove(path);
    store.SaveInBackground();
    store.FinishWriting();
    EXPECT_EQ(KeyValueStore(path + "/saved.json").GetInt("count"), 3);
    EXPECT_EQ(device.errors.size(), 1);
}

TEST_F(SavedValues, DatesHaveOneFormWhateverTheLocale) {
    const QDateTime date({2018, 5, 1}, {0, 0});
    const QLocale before;
    // Some of these locales have digits or date orders of their own. The stored form must ignore
    // them, and a date in the locale's short form must be refused, not misread.
    for (const char* name : {"C", "ja_JP", "de_DE", "ar_EG", "fa_IR", "hi_IN"}) {
        QLocale::setDefault(QLocale(name));
        EXPECT_EQ(FormatDate(date), "2018/05/01 0:00:00") << name;
        EXPECT_EQ(ParseDate("2018/05/01 0:00:00"), date) << name;
        EXPECT_EQ(ParseDate(QLocale().toString(date, QLocale::ShortFormat)), std::nullopt) << name;
    }
    QLocale::setDefault(before);
}

TEST_F(SavedValues, TheUsersConfigurationOverridesTheShippedOne) {
    EXPECT_EQ(Config().Text("Developer/enabled"), "false");
    ASSERT_FALSE(ReplaceFile(path, "[Developer]\nenabled=true\n[Other]\nlist=a,b\n"));
    Config().Override(path);
    EXPECT_TRUE(Config().Flag("Developer/enabled"));
    // The comma belongs to the value: Text gives "a,b" back whole.
    EXPECT_EQ(Config().Text("Other/list"), "a,b");
}

}  // namespace
