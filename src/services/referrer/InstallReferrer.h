#pragma once

#include <functional>

#include "scene/Object.h"
#include "store/saved/Saved.h"

namespace services {

/// Names with their values, in the order in which the names first appear. A value without a name has an empty one.
using NameValueCollection = QList<std::pair<QString, QStringList>>;

namespace HttpUtility {
/// A comma separates the values of one name; what follows a second '=' is dropped.
NameValueCollection ParseQueryString(const QString& query);
}  // namespace HttpUtility

/// Waits, across screens, for the platform's one answer.
class InstallReferrerReceiver : public scene::Object {
public:
    using Receiver = std::function<void(const QString&)>;

    static InstallReferrerReceiver* Create(const QString& name, Receiver onReceive);
    void OnReceive(const QString& message);

private:
    Receiver onReceive_;
};

/// Tells the general server how a newly registered user came by the app. Only a store knows that.
namespace InstallReferrer {

inline constexpr store::Saved<bool> IsRegistered{"c41f7be09a5d4e6b8d23f6a1907ce5b2", false, store::Write::WithNextSave};
inline constexpr store::Saved<QString> Referrer{"7e92d0a4b6c1483fa57e1d38c90b64fd", "", store::Write::WithNextSave};
qint64 Click();
qint64 Begin();
/// The referrer read as a query; nothing when it names no value.
std::optional<NameValueCollection> Query();

using Found = std::function<void(const QString& referrer, qint64 click, qint64 begin,
                                 const std::optional<NameValueCollection>& query)>;

/// Asks for the referrer, and registers the answer under the user id.
void Initialize(const QString& generate_id);
/// Stores a well-formed answer and then reports it.
void GetReferrer(Found found);
/// Reports the answer as it comes.
void GetReferrer(InstallReferrerReceiver::Receiver onReceive);
void Register(const QString& generate_id, const QString& referrer, qint64 click, qint64 begin);

}  // namespace InstallReferrer
}  // namespace services
