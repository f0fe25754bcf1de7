#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>

namespace platform {

/// The saved values: integers, floats and texts by key. A value of the wrong type reads as the fallback.
class KeyValueStore {
public:
    /// A store that lives in memory alone.
    KeyValueStore() = default;
    /// A store kept in the file at `path`. A file that can't be read is set aside, and the store starts empty.
    explicit KeyValueStore(QString path);

    bool HasKey(const QString& key) const { return values_.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const { return values_.value(key).toInt(fallback); }
    float GetFloat(const QString& key, float fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    /// Flags are the integers 1 and 0; anything but 1 reads as false.
    bool GetFlag(const QString& key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    QStringList Keys() const { return values_.keys(); }

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, float value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetFlag(const QString& key, bool value) { SetInt(key, value ? 1 : 0); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// Writes what has changed to disk, atomically: a crash or a full disk leaves either the old values or the new.
    /// A failure is logged, once until a save succeeds, told to the player once a run for each reason, and tried again
    /// at the next save.
    bool Save();

private:
    void Set(const QString& key, const QJsonValue& value);
    void SetAside(const QString& reason);
    /// Tells the player, once for each reason, that the progress can't be kept.
    static void TellCantKeep(const QString& reason);

    QString path_;
    QHash<QString, QJsonValue> values_;
    bool changed_ = false;
    bool failing_ = false;
};

}  // namespace platform
