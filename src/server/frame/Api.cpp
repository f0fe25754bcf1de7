#include "server/frame/Api.h"

#include "platform/Platform.h"
#include "server/Endpoints.h"

namespace server {
namespace {

/// Any reply type reads this as a failure, since the elements after `error` may be missing.
QByteArray Failure(const QString& error) {
    return client::Encode<client::MessagePackObjectBase>({{.error = error}});
}

}  // namespace

Api::Api(const QString& databasePath) : db_(databasePath) {
    db_.Execute("BEGIN");
    for (const auto addGroup : kEndpointGroups) addGroup(*this);
    db_.Execute("COMMIT");
}

std::optional<QByteArray> Api::Answer(const QString& path, const client::Form& form) {
    const auto endpoint = endpoints_.constFind(path);
    if (endpoint == endpoints_.constEnd()) return std::nullopt;
    try {
        return Transact(*endpoint, form);
    } catch (const Refusal& refusal) {
        return Failure(refusal.error);
    } catch (const DatabaseError& error) {
        return Failure(QString("The database failed: ") + error.what());
    }
}

QByteArray Api::Transact(const Endpoint& endpoint, const client::Form& form) {
    db_.Execute("BEGIN");
    try {
        Request request(db_, form, platform::Now());
        const QByteArray body = endpoint(request);
        db_.Execute("COMMIT");
        return body;
    } catch (...) {
        db_.Execute("ROLLBACK");
        throw;
    }
}

}  // namespace server
