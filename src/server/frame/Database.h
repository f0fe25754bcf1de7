#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <vector>

namespace server {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& what, bool busy = false) : std::runtime_error(what), busy(busy) {}

    /// Another connection holds the file, which is in use rather than unreadable.
    bool busy;
};

/// One row of a result, by column number.
class Row {
public:
    explicit Row(QVariantList values) : values_(std::move(values)) {}

    int Int(int column) const { return values_.value(column).toInt(); }
    qint64 Long(int column) const { return values_.value(column).toLongLong(); }
    float Float(int column) const { return values_.value(column).toFloat(); }
    QString Text(int column) const { return values_.value(column).toString(); }

private:
    QVariantList values_;
};

/// The server's SQLite file. A statement is a literal with a '?' for each value, so that no input can become SQL.
/// Everything here throws DatabaseError.
class Database {
public:
    /// Makes the file when there is none. Also throws when the file is damaged or another program's.
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    ~Database();

    /// Answers the id of the row that the statement inserted, if it did.
    int Execute(const char* statement, const QVariantList& values = {});
    std::vector<Row> Query(const char* statement, const QVariantList& values = {});
    std::optional<Row> First(const char* statement, const QVariantList& values = {});

private:
    QSqlQuery Run(const char* statement, const QVariantList& values);
    void Check();
    void Close();

    QSqlDatabase connection_;
};

}  // namespace server
