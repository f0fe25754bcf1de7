#include "server/frame/Database.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace server {

Database::Database(const QString& path)
    : connection_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    try {
        connection_.setDatabaseName(path);
        if (!connection_.open()) throw DatabaseError(connection_.lastError().text().toStdString());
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
    throw DatabaseError(query.lastError().text().toStdString() + " in: " + statement);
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
