#pragma once

#include "client/request/WebRequestExtensions.h"

namespace client {

/// The id that the general server issued to this device. It is the user's only credential, so no log line holds it.
/// It is kept twice, among the saved values and in a file, so that it outlives the loss of either.
class User {
public:
    static constexpr char GenerateIdKey[] = "KS.User.UserManager.GenerateIdKey";
    static constexpr char GenerateIdFilePath[] = "GenerateId.txt";
    /// The ids that the game's own server issues are this many lowercase hexadecimal digits.
    static constexpr int kGenerateIdLength = 32;

    /// Empty until a registration has succeeded. The file is read as a text editor may have saved it, with white space
    /// around the id and its hexadecimal digits in either case; a file that holds no id is set aside.
    static QString GenerateId();
    static void SetGenerateId(const QString& id);
    /// A text made fit for the log: a server may quote the id.
    static QString Conceal(QString text);
    /// The id in a text, or an empty text when it holds none: an id is printable ASCII without spaces.
    static QString ReadId(const QString& text);
    /// The one rule of what an issued id is: 32 lowercase hexadecimal digits, as the game's own server issues them, or
    /// a GUID's standard text, the same digits in groups of 8, 4, 4, 4 and 12 joined by '-', as a general server may.
    /// The game keeps no other id from a registration, and its own server takes back no other as a returning player's.
    static bool IsIssuedId(const QString& text);

    /// Stores the new id before `result` runs.
    static void Register(Callback<UserJson> result = {});
    /// From a registration's post until its answer, whatever it is.
    static bool IsRegistering();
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
