#include "platform/KeyValueStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace platform {

KeyValueStore::KeyValueStore(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        SetAside(file.errorString());
        return;
    }
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &problem);
    if (!document.isObject()) {
        SetAside(problem.error ? problem.errorString() : "not a set of values");
        return;
    }
    const QJsonObject stored = document.object();
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) values_.insert(entry.key(), entry.value());
}

void KeyValueStore::SetAside(const QString& reason) {
    const std::optional<QString> aside = platform::SetAside(path_);
    LogError(QString("The saved values in %1 can't be read (%2); starting with defaults. %3")
                 .arg(path_, reason, aside ? "The file is kept as " + *aside : "Nothing will be saved in this run."));
    if (!aside) {
        TellCantKeep(QString("%1 can't be read, nor moved out of the way").arg(path_));
        path_.clear();
    }
}

void KeyValueStore::TellCantKeep(const QString& reason) {
    Trouble().Report(
        "saved values: " + reason,
        "進み具合を保存できません。このままではゲームを終えると記録が失われます。保存は次の機会にも試みます。\n" +
            reason);
}

float KeyValueStore::GetFloat(const QString& key, float fallback) const {
    return static_cast<float>(values_.value(key).toDouble(fallback));
}

QString KeyValueStore::GetString(const QString& key, const QString& fallback) const {
    return values_.value(key).toString(fallback);
}

void KeyValueStore::Set(const QString& key, const QJsonValue& value) {
    QJsonValue& stored = values_[key];
    changed_ |= stored != value;
    stored = value;
}

void KeyValueStore::DeleteKey(const QString& key) {
    changed_ |= values_.remove(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    changed_ = true;
}

bool KeyValueStore::Save() {
    if (!changed_ || path_.isEmpty()) return true;
    QJsonObject stored;
    for (auto entry = values_.cbegin(); entry != values_.cend(); ++entry) stored.insert(entry.key(), entry.value());

    if (const FileError error = ReplaceFile(path_, QJsonDocument(stored).toJson())) {
        // Once, and not at each of the saves that follow while the disk is full.
        if (!std::exchange(failing_, true)) {
            LogError(QString("The saved values can't be written to %1 (%2); they are kept in memory and saved at the "
                             "next chance.")
                         .arg(path_, *error));
        }
        TellCantKeep(*error);
        return false;
    }
    changed_ = false;
    failing_ = false;
    return true;
}

}  // namespace platform
