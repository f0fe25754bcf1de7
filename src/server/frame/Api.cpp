#include "server/frame/Api.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "server/Endpoints.h"

namespace server {
namespace {

/// Any reply type reads this as a failure, since the elements after `error` may be missing.
QByteArray Failure(const QString& error) {
    return client::Encode<client::MessagePackObjectBase>({{.error = error}});
}

/// What SQLite finds wrong with the file at `path` in a look over all of it; nothing when it finds nothing, or when it
/// can't look. It reads, on a connection of its own, beside the server's.
std::optional<QString> Damage(const QString& path) {
    std::optional<QString> damage;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", name);
        connection.setDatabaseName(path);
        connection.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000");
        QSqlQuery query(connection);
        if (connection.open() && query.exec("PRAGMA quick_check(3)")) {
            QStringList found;
            while (query.next()) found << query.value(0).toString();
            if (found != QStringList{"ok"} && !found.isEmpty()) damage = found.join("; ");
        }
    }
    QSqlDatabase::removeDatabase(name);
    return damage;
}

/// The id of a request that is to be answered once, or an empty text.
QString RequestId(const client::Form& form) {
    const auto field = std::ranges::find(form, QString(client::kRequestIdField), &client::FormField::name);
    return field != form.end() && client::IsRequestId(field->value) ? field->value : QString();
}

/// Whose the id is: the hash of the user id that the form holds, if any.
QByteArray Sender(const client::Form& form) {
    const auto field = std::ranges::find(form, QString("generateId"), &client::FormField::name);
    return Fingerprint(field == form.end() ? QString() : field->value);
}

QByteArray Echo(const QByteArray& body, const QString& id) {
    return id.isEmpty() ? body : client::AppendText(body, id);
}

}  // namespace

Api::Api(QString databasePath) : path_(std::move(databasePath)) {
    AddTable(R"(CREATE TABLE IF NOT EXISTS answered_requests (
        id TEXT NOT NULL, path TEXT NOT NULL, sender BLOB NOT NULL, day TEXT NOT NULL, body BLOB NOT NULL,
        PRIMARY KEY (id, path, sender)))");
    for (const auto addGroup : kEndpointGroups) addGroup(*this);
    try {
        Open();
    } catch (const DatabaseError&) {
        // Logged; the requests try again.
    }
}

Api::~Api() {
    if (check_) check_->wait();
}

Database& Api::Db() {
    if (!db_) Open();
    return *db_;
}

void Api::Open() {
    for (bool afresh = false;; afresh = true) {
        try {
            auto db = std::make_unique<Database>(path_);
            db->Execute("BEGIN IMMEDIATE");
            for (const char* table : tables_) db->Execute(table);
            db->Execute("COMMIT");
            db_ = std::move(db);
            ++opened_;
            failing_ = false;
            CheckWhole();
            return;
        } catch (const DatabaseError& error) {
            if (!afresh && error.damaged && (QFileInfo::exists(path_) || QFileInfo(path_).isSymLink())) {
                SetAside(error);
                continue;
            }
            // Once, and not at each request that follows while the disk is full.
            if (!std::exchange(failing_, true)) {
                platform::LogError(QString("The local server can't use its database %1 (%2); it tries again at the "
                                           "next request.")
                                       .arg(path_, error.what()));
                platform::Trouble().Report(
                    QString("local server: ") + error.what(),
                    "ゲーム内のサーバーがデータを開けないため、オンラインのイベントは使えません。\n" +
                        QString::fromStdString(error.what()));
            }
            throw;
        }
    }
}

/// Moves the file out of the way, with its companions and the log that belongs to it.
void Api::SetAside(const DatabaseError& error) {
    db_.reset();
    const std::optional<QString> aside = platform::SetAside(path_);
    if (!aside) return;  // then the fresh file can't be made either, which is logged
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(path_ + companion)) QFile::rename(path_ + companion, *aside + companion);
    }
    platform::LogError(
        QString("The local server can't use its database %1 (%2); it starts afresh. The file is kept as %3")
            .arg(path_, error.what(), *aside));
}

/// Half a second for a file of 400 MB, which is too long for the game's thread.
void Api::CheckWhole() {
    if (check_ && !check_->isFinished()) return;
    if (check_) check_->wait();
    check_.reset(QThread::create([this, path = path_, opened = opened_] {
        const std::optional<QString> damage = Damage(path);
        if (!damage) return;
        QMetaObject::invokeMethod(checked_.get(), [this, opened, damage] {
            if (opened == opened_ && db_) SetAside(DatabaseError(damage->toStdString(), true));
        });
    }));
    check_->start();
}

std::optional<QByteArray> Api::Answer(const QString& path, const client::Form& form) {
    const auto endpoint = endpoints_.constFind(path);
    if (endpoint == endpoints_.constEnd()) return std::nullopt;
    // A refusal has booked nothing, so it is not kept: a repeat is answered afresh.
    const QString id = RequestId(form);
    try {
        try {
            return Transact(*endpoint, path, form);
        } catch (const DatabaseError& error) {
            if (!error.damaged) throw;
            // The damage lay where nothing had looked before: the request is answered from a fresh file.
            SetAside(error);
            return Transact(*endpoint, path, form);
        }
    } catch (const Refusal& refusal) {
        return Echo(Failure(refusal.error), id);
    } catch (const DatabaseError& error) {
        return Echo(Failure(QString("The database failed: ") + error.what()), id);
    }
}

QByteArray Api::Transact(const Endpoint& endpoint, const QString& path, const client::Form& form) {
    Database& db = Db();
    // The lock is taken at the start, so that a file that another program writes is waited for rather than failed.
    db.Execute("BEGIN IMMEDIATE");
    try {
        Request request(db, form, platform::Now());
        const QString id = RequestId(form);
        const QByteArray sender = id.isEmpty() ? QByteArray() : Sender(form);
        const auto first = id.isEmpty() ? std::nullopt
                                        : db.First(
                                              "SELECT body FROM answered_requests WHERE id = ? AND path = ? AND "
                                              "sender = ?",
                                              {id, path, sender});
        const QByteArray body = first ? first->Bytes(0) : Echo(endpoint(request), id);
        if (!id.isEmpty() && !first) {
            db.Execute("DELETE FROM answered_requests WHERE day < ?", {request.now.date().addDays(-kAnswersKeptDays)});
            db.Execute("INSERT INTO answered_requests VALUES (?, ?, ?, ?, ?)",
                       {id, path, sender, request.now.date(), body});
            db.Execute(R"(DELETE FROM answered_requests WHERE sender = ? AND rowid NOT IN
                (SELECT rowid FROM answered_requests WHERE sender = ? ORDER BY rowid DESC LIMIT ?))",
                       {sender, sender, kAnswersKeptPerSender});
        }
        db.Execute("COMMIT");
        return body;
    } catch (...) {
        try {
            db.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            db_.reset();  // closing undoes the transaction; the next request opens the file again
        }
        throw;
    }
}

}  // namespace server
