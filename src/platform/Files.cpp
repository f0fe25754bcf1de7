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
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(contents) != contents.size() || !file.commit()) return file.errorString();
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
