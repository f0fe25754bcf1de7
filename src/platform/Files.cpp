#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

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

}  // namespace platform
