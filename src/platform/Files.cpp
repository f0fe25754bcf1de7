#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

constexpr char kSetAside[] = ".unreadable";

}  // namespace

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

FileError ReplaceFile(const QString& path, const QByteArray& contents) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // Unbuffered, since Qt 6.4's commit() renames a file over the old one even when flushing its buffer has failed:
    // a full disk would leave an empty file. Each write here reaches the file, and a failed one makes commit() fail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (const qint64 written = file.write(contents); written != contents.size()) {
        // A write that stops short sets no error; the file is then discarded with `file`.
        return written < 0 ? file.errorString()
                           : QString("only %1 of %2 bytes could be written").arg(written).arg(contents.size());
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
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
