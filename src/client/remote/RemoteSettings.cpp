/*
 * Converts login bonus days to and from text, and stores the exit dialog's link button in the
 * preferences. `Load` and `Save` share the four keys below.
 */
#include "client/remote/RemoteSettings.h"

#include "platform/Platform.h"

namespace client {
namespace {
// Renaming a key would leave the value stored under the old name unread.
constexpr char kUseKey[] = "ServerUrlButtonUse2Save";
constexpr char kTitleKey[] = "ServerButtonTitleString2Save";
constexpr char kUrlKey[] = "ServerButtonUrlString2Save";
constexpr char kEnglishTitleKey[] = "ServerButtonTitleStringEN2Save";
}  // namespace

LoginBonusDto LoginBonusDto::Parse(const QString& text) {
    const QStringList parts = text.split(Split);
    // "3%20" gives id 3 and volume 20; "3" has one part and gives 0 and 0; "x%20" gives 0 and 20.
    return parts.size() == 2 ? LoginBonusDto{parts[0].toInt(), parts[1].toInt()} : LoginBonusDto{};
}

QString LoginBonusDto::ToString() const {
    return QString::number(id) + Split + QString::number(volume);
}

ExitLink ExitLink::Load() {
    const auto& prefs = platform::Prefs();
    return {prefs.GetInt(kUseKey), prefs.GetString(kTitleKey), prefs.GetString(kUrlKey),
            prefs.GetString(kEnglishTitleKey)};
}

void ExitLink::Save() const {
    auto& prefs = platform::Prefs();
    prefs.SetInt(kUseKey, ServerUrlButtonUse2);
    prefs.SetString(kTitleKey, ServerButtonTitleString2);
    prefs.SetString(kUrlKey, ServerButtonUrlString2);
    prefs.SetString(kEnglishTitleKey, ServerButtonTitleStringEN2);
    prefs.Save();
}

}  // namespace client
