#include "platform/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>

#include "support/FailingCall.h"
#include "support/FileSizeLimit.h"
#include "support/Printers.h"

namespace {

using namespace platform;

/// Under a umask that lets the player's group write, as some desktops set it.
class Files : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        umask_ = ::umask(002);
    }
    void TearDown() override { ::umask(umask_); }

    static int Mode(const QString& path) {
        struct stat found {};
        return ::lstat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & 07777 : -1;
    }
    QStringList Names() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    const QString path = folder.path() + "/saved.json";

private:
    mode_t umask_ = 0;
};

TEST_F(Files, FoldersAndFilesAreTheOwnersAlone) {
    const QString deep = folder.path() + "/.local/share/miruteo";
    ASSERT_FALSE(ReplaceFile(deep + "/saved.json", "{}"));
    for (const QString& made : {folder.path() + "/.local", folder.path() + "/.local/share", deep}) {
        EXPECT_EQ(Mode(made), 0700) << made.toStdString();
    }
    EXPECT_EQ(Mode(deep + "/saved.json"), 0600);
    EXPECT_EQ(Mode(folder.path()), 0700) << "A folder that was there is left as it was.";

    ASSERT_FALSE(ReplaceFile(path, "a file"));
    EXPECT_THAT(MakeFolder(path + "/miruteo").value_or("").toStdString(), testing::HasSubstr("Not a directory"));
    EXPECT_THAT(MakeFolder(path).value_or("").toStdString(), testing::HasSubstr("is not a folder"));
}

// A link planted in the folder, to a file of the player's or to none: the save takes the link's name, and what it
// pointed to is neither written, nor made, nor given other rights.
TEST_F(Files, ASaveReplacesALinkAndNeverWritesItsTarget) {
    const QString notes = folder.path() + "/notes.txt";
    ASSERT_FALSE(ReplaceFile(notes, "the player's notes"));
    ASSERT_TRUE(QFile::setPermissions(notes, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    for (const QString& target : {notes, folder.path() + "/nothing-here"}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(target, path));
        ASSERT_FALSE(ReplaceFile(path, "{\"count\": 1}"));
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadFile(path), "{\"count\": 1}");
        EXPECT_EQ(Mode(path), 0600);
    }
    EXPECT_EQ(ReadFile(notes), "the player's notes");
    EXPECT_EQ(Mode(notes), 0640);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/nothing-here"));
}

// As on a network or FUSE file system that reports a lost write only when the file is synced, or a folder that can't
// be synced: the save is a failure, and only the folder's sync comes after the old file has been replaced.
TEST_F(Files, ASaveThatCantBeSyncedIsAFailure) {
    for (const auto& [call, name, expected] :
         {std::tuple{SYS_fdatasync, "fdatasync", "^can't sync .*/saved\\.json \\(Input/output error\\); old$"},
          std::tuple{SYS_fsync, "fsync", "^can't sync the folder .* \\(Input/output error\\); new$"}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(ReplaceFile(path, "old"));
        EXPECT_EXIT(
            {
                if (!FailEveryCall(call)) std::exit(2);
                const FileError error = ReplaceFile(path, "new");
                std::cerr << (error ? error->toStdString() : "saved") << "; " << ReadFile(path)->toStdString();
                std::exit(0);
            },
            testing::ExitedWithCode(0), expected);
        EXPECT_EQ(Names(), QStringList{"saved.json"}) << "Nothing is left beside the file.";
    }
}

TEST_F(Files, AFailedWriteLeavesNothingBesideTheFile) {
    ASSERT_FALSE(ReplaceFile(path, "old"));
    EXPECT_EXIT(
        {
            const FileSizeLimit full(10);
            const FileError error = ReplaceFile(path, QByteArray(100, 'x'));
            std::exit(error ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Names(), QStringList{"saved.json"});
}

}  // namespace
