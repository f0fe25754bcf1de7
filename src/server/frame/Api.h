#pragma once

#include <QHash>
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "client/reply/Codec.h"
#include "server/frame/Request.h"

namespace server {

/// The endpoints and their tables, apart from HTTP. Each request is one transaction.
///
/// A request with a `client::kRequestIdField` is answered once: its answer is kept for `kAnswersKeptDays`, a repeat of
/// the id from the same sender to the same endpoint gets it again without the endpoint running, and the id is appended
/// to the reply, which tells the game that a repeat is safe.
///
/// A file that is damaged or another program's is set aside for a fresh one, where the player is taken back: when it is
/// opened, when a statement finds the damage, and when a look over the whole file, which runs beside the game, does.
/// A file that can't be used for now stays, and is tried again at the next request, which until then is answered
/// with an error.
class Api {
public:
    explicit Api(QString databasePath);
    ~Api();

    /// A "CREATE TABLE IF NOT EXISTS", run on each file that is opened. Rows that belong to a user say
    /// `REFERENCES users ON DELETE CASCADE`, which is how an account deletion finds them.
    void AddTable(const char* statement) { tables_.push_back(statement); }

    /// `Add("/User/Login", Login)`, where `Login` takes a `Request&` and returns its reply.
    template <class Handler>
    void Add(const QString& path, Handler handler) {
        endpoints_.insert(path,
                          [handler](Request& request) { return client::Encode(std::optional(handler(request))); });
    }

    static constexpr int kAnswersKeptDays = 30;
    /// Of one sender's answers, the newest that are kept.
    static constexpr int kAnswersKeptPerSender = 200;

    /// The body of the reply; nothing when there is no such endpoint.
    std::optional<QByteArray> Answer(const QString& path, const client::Form& form);

    /// Opens the file if it is not open. Throws DatabaseError while it can't be used.
    Database& Db();

private:
    using Endpoint = std::function<QByteArray(Request&)>;

    QByteArray Transact(const Endpoint& endpoint, const QString& path, const client::Form& form);
    void Open();
    void SetAside(const DatabaseError& error);
    void CheckWhole();

    const QString path_;
    std::vector<const char*> tables_;
    QHash<QString, Endpoint> endpoints_;
    std::unique_ptr<Database> db_;
    bool failing_ = false;
    int opened_ = 0;  ///< Counts the files opened, so that a check of an earlier one is not taken for the open one.
    std::unique_ptr<QThread> check_;
    std::unique_ptr<QObject> checked_ = std::make_unique<QObject>();  ///< Takes the check's answer on this thread.
};

}  // namespace server
