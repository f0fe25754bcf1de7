#include "server/frame/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace server {
namespace {

/// Marks the file as this server's: "Mrt1".
constexpr int kApplicationId = 0x4d727431;
/// SQLite's limit of 512 bytes, less what it adds for the files beside it ("-journal"). A link or a path from inside
/// the folder gives no shorter name, since SQLite works out the whole path, links resolved, before it opens a file.
constexpr qsizetype kLongestPath = 512 - 9;

DatabaseError Failure(const QSqlError& error, const std::string& what) {
    const int code = error.nativeErrorCode().toInt() & 0xff;  // extended codes keep the primary one in the low byte
    return DatabaseError(what, code == 11 || code == 26);     // SQLITE_CORRUPT, SQLITE_NOTADB
}

}  // namespace

Database::Database(const QString& path)
    : connection_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    try {
        // The file is written in place, so a link would have it written where the link points; it is set aside.
        if (QFileInfo(path).isSymLink()) throw DatabaseError("it is a link, which the server does not follow", true);
        if (const qsizetype length = QFile::encodeName(QFileInfo(path).absoluteFilePath()).size();
            length > kLongestPath) {
            throw DatabaseError(QString("its path is %1 bytes long, and SQLite opens none longer than %2: set "
                                        "XDG_DATA_HOME to a shorter folder")
                                    .arg(length)
                                    .arg(kLongestPath)
                                    .toStdString(),
                                false);
        }
        connection_.setDatabaseName(path);
        connection_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
        if (!connection_.open()) throw Failure(connection_.lastError(), connection_.lastError().text().toStdString());
        Check();  // before anything is written to a file that may not be this server's
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Execute("PRAGMA foreign_keys = ON");
        Execute("PRAGMA secure_delete = ON");
        // The server shares the game's thread, so a commit must not wait for the disk.
        Execute("PRAGMA synchronous = NORMAL");
        Execute("PRAGMA journal_mode = WAL");
    } catch (const DatabaseError&) {
        Close();
        throw;
    }
}

/// A file of this server's is marked, or else holds its `users` from before it was marked, or nothing at all.
void Database::Check() {
    const int owner = First("PRAGMA application_id")->Int(0);
    if (owner == kApplicationId) return;
    const bool empty = !First("SELECT 1 FROM sqlite_master");
    const bool ours = First("SELECT 1 FROM pragma_table_info('users') WHERE name = 'fingerprint'").has_value();
    if (owner != 0 || !(empty || ours)) throw DatabaseError("it belongs to another program", true);
    Execute(("PRAGMA application_id = " + QByteArray::number(kApplicationId)).constData());
}

Database::~Database() {
    Close();
}

void Database::Close() {
    const QString name = std::exchange(connection_, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery Database::Run(const char* statement, const QVariantList& values) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        for (const QVariant& value : values) query.addBindValue(value);
        if (query.exec()) return query;
    }
    throw Failure(query.lastError(), query.lastError().text().toStdString() + " in: " + statement);
}

int Database::Execute(const char* statement, const QVariantList& values) {
    return Run(statement, values).lastInsertId().toInt();
}

std::vector<Row> Database::Query(const char* statement, const QVariantList& values) {
    QSqlQuery query = Run(statement, values);
    const int columns = query.record().count();
    std::vector<Row> rows;
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column) row << query.value(column);
        rows.emplace_back(std::move(row));
    }
    return rows;
}

std::optional<Row> Database::First(const char* statement, const QVariantList& values) {
    const std::vector<Row> rows = Query(statement, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

}  // namespace server
