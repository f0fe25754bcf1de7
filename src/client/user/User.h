#pragma once

#include "client/request/WebRequestExtensions.h"

namespace client {

/// The id that the general server issued to this device. It is the user's only credential, so no log line holds it.
/// It is kept twice, among the saved values and in a file, so that it outlives the loss of either.
class User {
public:
    static constexpr char GenerateIdKey[] = "KS.User.UserManager.GenerateIdKey";
    static constexpr char GenerateIdFilePath[] = "GenerateId.txt";

    /// Empty until a registration has succeeded.
    static QString GenerateId();
    static void SetGenerateId(const QString& id);
    /// A text made fit for the log: a server may quote the id.
    static QString Conceal(QString text);

    /// Stores the new id before `result` runs.
    static void Register(Callback<UserJson> result = {});
    static void Login(Callback<UserJson> result = {});
    /// Empties the id file; false when that fails.
    static bool Reset();
};

/// Set from before an account deletion is posted until the device has been wiped or the server has refused.
struct DeletionMark {
    static constexpr char IsRequestedKey[] = "AccountDeletionManager.IsRequested";

    static bool IsRequested();
    static void SetIsRequested(bool requested);
};

}  // namespace client
