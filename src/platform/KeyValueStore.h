#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <memory>

namespace platform {

/// The saved values: integers, floats and texts by key. A value of the wrong type reads as the fallback.
class KeyValueStore {
public:
    /// A store that lives in memory alone.
    KeyValueStore();
    /// A store kept in the file at `path`. A file that can't be read is set aside, and the store starts empty.
    explicit KeyValueStore(QString path);
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    /// Finishes the writing that `SaveInBackground` has left.
    ~KeyValueStore();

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
    /// As `Save`, but the file is written on a thread of its own, so that the caller goes on at once. Only the newest
    /// values are written when saves come faster than the disk, and never over those of a later `Save`. A failure is
    /// logged and tried again by the next save of either kind.
    void SaveInBackground();
    /// Until the writing of the last `SaveInBackground` is over.
    void FinishWriting();

private:
    class Writer;

    void Set(const QString& key, const QJsonValue& value);
    void SetAside(const QString& reason);
    Writer& TheWriter();
    /// Takes up what the last writing in the background left: a failure makes the values unsaved again.
    void HearFromWriter();
    bool Saved(const std::optional<QString>& error);
    /// Tells the player, once for each reason, that the progress can't be kept.
    static void TellCantKeep(const QString& reason);

    QString path_;
    QHash<QString, QJsonValue> values_;
    bool changed_ = false;
    bool failing_ = false;
    std::unique_ptr<Writer> writer_;
};

}  // namespace platform
