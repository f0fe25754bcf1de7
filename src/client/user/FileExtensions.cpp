/*
 * Reads and writes small texts under the device's data path. Writing first has `CreateFile`
 * prepare the folder and the file, then replaces the content as a whole; reading goes straight to
 * the file. Errors end up in `Failure`, which logs them, and callers see just false, null or an
 * empty text.
 */
#include "client/user/FileExtensions.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace client::FileExtensions {
namespace {

// Returns a null pointer constant, so that `CreateFile` can log and return its empty `unique_ptr`
// in one statement.
std::nullptr_t Failure(const QString& title, const QString& path, const QString& reason) {
    platform::Log(title + "\nPath : " + path + "\nException : " + reason +
                  "\nパーミッションを許可していない可能性があります"
                  "\n外部ストレージへの書き込みを許可するビルド設定がない可能性があります");
    return nullptr;
}

}  // namespace

QString BasePath() {
    return platform::ThisDevice().dataPath;
}

QString FullPath(const QString& path) {
    // The search covers the whole path, not just its end: "a" becomes "a.txt", while "a.txt.old"
    // stays as it is.
    return BasePath() + '/' + path + (path.contains(".txt") ? "" : ".txt");
}

bool WriteTextFile(const QString& path, const QString& text) {
    const QString fullPath = FullPath(path);
    platform::Log("FileExtensions.WriteTextFile(string path, string text) Path : " + fullPath);
    // The old text stays until the new one is whole.
    if (!CreateFile(fullPath, false)) return false;
    // The file that `CreateFile` opened was a temporary of the condition above, so it is closed
    // again before it is replaced.
    const platform::FileError error = platform::ReplaceFile(fullPath, text.toUtf8());
    if (error) Failure("ファイル作成失敗", fullPath, *error);
    return !error;
}

QString ReadTextFile(const QString& path) {
    const QString fullPath = FullPath(path);
    platform::Log("FileExtensions.ReadTextFile(string path) Path : " + fullPath);
    if (!QFile::exists(fullPath)) return {};
    auto bytes = platform::ReadFile(fullPath);
    if (!bytes) Failure("ファイルオープン", fullPath, "It can't be read.");
    // Drops the UTF-8 byte order mark that some editors put first, which would otherwise become
    // part of the text.
    if (bytes && bytes->startsWith("\xEF\xBB\xBF")) bytes->remove(0, 3);
    return QString::fromUtf8(bytes.value_or(QByteArray()));
}

std::unique_ptr<QFile> CreateFile(const QString& path, bool force) {
    if (path.isEmpty()) return nullptr;
    const QDir folder = QFileInfo(path).dir();
    if (const platform::FileError error = platform::MakeFolder(folder.path())) {
        return Failure("フォルダ作成失敗", folder.path(), *error);
    }
    // A link in its place is no file of the game's: it goes, and what it points to is neither opened nor made.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) return Failure("ファイル削除失敗", path, "It is a link.");

    auto file = std::make_unique<QFile>(path);
    if (force && file->exists() && !file->remove()) return Failure("ファイル削除失敗", path, file->errorString());
    // Chosen before `open`, which creates a missing file and would make the two cases look alike.
    const char* const title = file->exists() ? "ファイルオープン" : "ファイル作成失敗";
    // ReadWrite does not truncate, so without `force` the existing content survives the opening.
    if (!file->open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner)) {
        return Failure(title, path, file->errorString());
    }
    return file;
}

}  // namespace client::FileExtensions
