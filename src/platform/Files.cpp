#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

constexpr char kSetAside[] = ".unreadable";
/// Where a new file's contents go before it takes the old one's name.
constexpr char kNewSuffix[] = ".new-XXXXXX";
constexpr mode_t kOwnerOnly = S_IRWXU;

QString Reason(int number) {
    return QString::fromStdString(std::system_category().message(number));
}

/// The reason of the last call that failed, after what was being done: "can't sync saved.json.new-… (I/O error)".
QString Failed(const char* what, const QByteArray& name) {
    return QString("can't %1 %2 (%3)").arg(what, QFile::decodeName(name), Reason(errno));
}

/// Writes all of `contents`; a write that stops short, as on a full disk, is a failure.
FileError WriteAll(int descriptor, const QByteArray& contents, const QByteArray& name) {
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t written = ::write(descriptor, contents.constData() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Failed("write", name);
        if (written == 0) return QString("only %1 of %2 bytes could be written").arg(done).arg(contents.size());
        done += written;
    }
    return std::nullopt;
}

/// Makes the rename that comes before it last through a power cut.
FileError SyncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Failed("open the folder", folder);
    const bool synced = ::fsync(descriptor) == 0;
    const int number = errno;
    ::close(descriptor);
    errno = number;
    if (!synced) return Failed("sync the folder", folder);
    return std::nullopt;
}

}  // namespace

FileError MakeFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(QDir::cleanPath(folder));
    struct stat found {};
    if (::stat(name.constData(), &found) == 0) {
        if (S_ISDIR(found.st_mode)) return std::nullopt;
        return QString("%1 is not a folder").arg(QDir::cleanPath(folder));
    }
    if (errno != ENOENT) return Failed("look at", name);
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    if (parent != QDir::cleanPath(folder)) {
        if (FileError error = MakeFolder(parent)) return error;
    }
    // The umask could widen nothing here, but it could take the owner's own rights away.
    if (::mkdir(name.constData(), kOwnerOnly) != 0 && errno != EEXIST) return Failed("make the folder", name);
    if (::chmod(name.constData(), kOwnerOnly) != 0) return Failed("protect the folder", name);
    return std::nullopt;
}

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Not QSaveFile, which follows a link to write its target, and which answers success when the data could not be
// synced. Here the new contents go to a file of their own, made for the owner alone, which is synced before it takes
// the name: a link that stood there is replaced, and what it pointed to stays untouched.
FileError ReplaceFile(const QString& path, const QByteArray& contents) {
    const QFileInfo info(path);
    if (FileError error = MakeFolder(info.path())) return error;
    const QByteArray name = QFile::encodeName(info.filePath());
    QByteArray made = name + kNewSuffix;
    const int descriptor = ::mkostemp(made.data(), O_CLOEXEC);  // 0600, and never through a link
    if (descriptor < 0) return Failed("make a file beside", name);

    // Each failure names the file it was for, not the one it went to, which differs from save to save.
    FileError error = WriteAll(descriptor, contents, name);
    // On a network or FUSE file system a write's failure often shows only here.
    if (!error && ::fdatasync(descriptor) != 0) error = Failed("sync", name);
    if (::close(descriptor) != 0 && !error) error = Failed("close", name);
    if (!error && ::rename(made.constData(), name.constData()) != 0) error = Failed("replace", name);
    if (error) {
        ::unlink(made.constData());
        return error;
    }
    return SyncFolder(QFile::encodeName(info.path()));
}

FileError AppendToFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(contents) != contents.size() || !file.flush()) {
        return file.errorString();
    }
    return std::nullopt;
}

std::optional<QString> SetAside(const QString& path) {
    QString aside = path + kSetAside;
    for (int number = 2; QFileInfo::exists(aside); ++number) aside = path + kSetAside + QString::number(number);
    if (!QFile::rename(path, aside)) return std::nullopt;
    return aside;
}

bool RemoveSetAside(const QString& folder) {
    bool removed = true;
    for (const QString& name : QDir(folder).entryList({QString("*") + kSetAside + '*'}, QDir::Files | QDir::Hidden)) {
        removed &= QFile::remove(folder + '/' + name);
    }
    return removed;
}

}  // namespace platform
