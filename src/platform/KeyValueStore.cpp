/*
 * Keeps a set of values in memory and mirrors it to one JSON file, which is rewritten whole. Edits
 * touch only the hash and mark it changed; a save hands the hash to a writer, made at the first
 * save, which numbers it and replaces the file on the caller's thread or on its own. The result of
 * a background write waits in the writer until the next save or finish takes it up, so the store's
 * own fields are never touched by the writer's thread.
 */
#include "platform/KeyValueStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace platform {

/// Writes the values to the file: at once for the caller, or on a thread of its own for `Post`. Values handed over
/// later always win, whichever way each goes.
class KeyValueStore::Writer {
public:
    using Values = QHash<QString, QJsonValue>;

    explicit Writer(QString path) : path_(std::move(path)) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The thread leaves its loop only when nothing is pending, so values already posted are still
    // written before the join returns.
    ~Writer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    FileError WriteNow(const Values& values) { return Write(values, NextGeneration(), false); }

    /// The values are shared, not copied, until the caller changes its own.
    void Post(const Values& values) {
        {
            const std::scoped_lock lock(mutex_);
            // Replaces a set that the thread has not taken yet: of three posts during one slow
            // write, only the third is written after it.
            pending_ = {values, ++generation_};
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void Finish() {
        std::unique_lock lock(mutex_);
        // Both are checked, since the thread empties `pending_` before it starts to write.
        idle_.wait(lock, [this] { return !pending_ && !busy_; });
    }

    /// How the last writing in the background went, once: no error when it succeeded; nothing when there is no news.
    std::optional<FileError> TakeOutcome() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(outcome_, std::nullopt);
    }

private:
    struct Waiting {
        Values values;
        quint64 generation = 0;
    };

    quint64 NextGeneration() {
        const std::scoped_lock lock(mutex_);
        return ++generation_;
    }

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (!pending_) return;
            busy_ = true;
            const Waiting next = *std::exchange(pending_, std::nullopt);
            // Unlocked during the write, so that `Post` need not wait for the disk, and because
            // `Write` locks this mutex itself at its end.
            lock.unlock();
            Write(next.values, next.generation, true);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    FileError Write(const Values& values, quint64 generation, bool inBackground) {
        QJsonObject stored;
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry) stored.insert(entry.key(), entry.value());
        const QByteArray contents = QJsonDocument(stored).toJson();

        // Numbers are given out before this lock, so writes may arrive out of order: if 5 gets
        // here before 4, `written_` is 5 and 4 is dropped.
        const std::scoped_lock file(fileMutex_);
        // Newer values are on the disk already.
        if (generation <= written_) return std::nullopt;
        FileError error = ReplaceFile(path_, contents);
        if (!error) written_ = generation;
        if (inBackground || !error) {
            const std::scoped_lock lock(mutex_);
            // A direct write that succeeds wipes the news of an earlier background failure, which
            // would otherwise mark values as unsaved that are on the disk by now.
            outcome_ = inBackground ? std::optional(error) : std::nullopt;
        }
        return error;
    }

    const QString path_;
    // Held for a whole write. It is taken before `mutex_`, never while that is held, or two
    // threads could wait for each other.
    std::mutex fileMutex_;
    /// The generation of the values in the file. Guarded by `fileMutex_`.
    quint64 written_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    quint64 generation_ = 0;
    std::optional<Waiting> pending_;
    std::optional<FileError> outcome_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// These are defaulted here because `Writer` is incomplete in the header, and `unique_ptr` needs
// the whole type to delete it.
KeyValueStore::KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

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
        // A file holding just [1] parses without an error yet is no object, hence the second
        // reason.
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
        // With an empty path both kinds of save return early, so the file that could not be moved
        // is not overwritten.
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
    // A new key starts as null, which differs from any number or text, so its first value counts
    // as a change; setting 5 over 5 does not.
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
    // Comes before the check of `changed_`, which a background failure sets again; otherwise the
    // values that failed to reach the disk would be skipped.
    HearFromWriter();
    if (!changed_ || path_.isEmpty()) return true;
    changed_ = false;
    return Saved(TheWriter().WriteNow(values_));
}

void KeyValueStore::SaveInBackground() {
    HearFromWriter();
    if (!changed_ || path_.isEmpty()) return;
    changed_ = false;
    TheWriter().Post(values_);
}

void KeyValueStore::FinishWriting() {
    if (writer_) writer_->Finish();
    HearFromWriter();
}

KeyValueStore::Writer& KeyValueStore::TheWriter() {
    // The writer has its own path and no pointer to the store, so the store can be moved while a
    // write goes on.
    if (!writer_) writer_ = std::make_unique<Writer>(path_);
    return *writer_;
}

void KeyValueStore::HearFromWriter() {
    if (!writer_) return;
    if (const std::optional<FileError> outcome = writer_->TakeOutcome()) Saved(*outcome);
}

bool KeyValueStore::Saved(const FileError& error) {
    if (!error) {
        failing_ = false;
        return true;
    }
    changed_ = true;
    // Once, and not at each of the saves that follow while the disk is full.
    if (!std::exchange(failing_, true)) {
        LogError(QString("The saved values can't be written to %1 (%2); they are kept in memory and saved at the "
                         "next chance.")
                     .arg(path_, *error));
    }
    TellCantKeep(*error);
    return false;
}

}  // namespace platform
