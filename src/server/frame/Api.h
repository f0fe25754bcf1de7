#pragma once

#include <QHash>
#include <functional>

#include "client/reply/Codec.h"
#include "server/frame/Request.h"

namespace server {

/// The endpoints and their tables, apart from HTTP. Each request is one transaction.
class Api {
public:
    /// Throws DatabaseError.
    explicit Api(const QString& databasePath);

    /// A "CREATE TABLE IF NOT EXISTS". Rows that belong to a user say `REFERENCES users ON DELETE CASCADE`, which is
    /// how an account deletion finds them.
    void AddTable(const char* statement) { db_.Execute(statement); }

    /// `Add("/User/Login", Login)`, where `Login` takes a `Request&` and returns its reply.
    template <class Handler>
    void Add(const QString& path, Handler handler) {
        endpoints_.insert(path,
                          [handler](Request& request) { return client::Encode(std::optional(handler(request))); });
    }

    /// The body of the reply; nothing when there is no such endpoint.
    std::optional<QByteArray> Answer(const QString& path, const client::Form& form);

    Database& Db() { return db_; }

private:
    using Endpoint = std::function<QByteArray(Request&)>;

    QByteArray Transact(const Endpoint& endpoint, const client::Form& form);

    Database db_;
    QHash<QString, Endpoint> endpoints_;
};

}  // namespace server
