#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace server {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& what, bool damaged = false)
        : std::runtime_error(what), damaged(damaged) {}

    /// The file is damaged or another program's. Otherwise it can't be used for now (a full disk, an I/O error,
    /// another program's lock), or the statement was at fault, and the file is as good as it was.
    bool damaged;
};

/// One row of a result, by column number.
class Row {
public:
    explicit Row(QVariantList values) : values_(std::move(values)) {}

    int Int(int column) const { return values_.value(column).toInt(); }
    qint64 Long(int column) const { return values_.value(column).toLongLong(); }
    /// A sum, which SQLite keeps in 64 bits, as near as an int comes to it.
    int ClampedInt(int column) const {
        return static_cast<int>(
            std::clamp<qint64>(Long(column), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    float Float(int column) const { return values_.value(column).toFloat(); }
    QString Text(int column) const { return values_.value(column).toString(); }
    QByteArray Bytes(int column) const { return values_.value(column).toByteArray(); }

private:
    QVariantList values_;
};

/// The server's SQLite file. A statement is a literal with a '?' for each value, so that no input can become SQL.
/// Everything here throws DatabaseError.
class Database {
public:
    /// Makes the file when there is none. Also throws when the file is damaged or another program's. A statement that
    /// finds the file locked by another connection waits for it a second.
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
