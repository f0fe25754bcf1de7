#pragma once

#include <QDateTime>
#include <optional>

#include "store/saved/Saved.h"

/// The values that several layers keep between runs. Read with `SaveData::DoraMark()`, write with
/// `SaveData::DoraMark.Set(false)`.
namespace store::SaveData {

/// 1 once the review question has been answered, either way.
inline constexpr Saved<int> AppRateFlg{"AppRateFlgSave", 0, Write::WithNextSave};
/// Finished games and visits to the title, counted toward the review question.
inline constexpr Saved<int> AppRateCount{"AppRateCountSave", 0, Write::WithNextSave};
inline constexpr Saved<int> AppTitleRateCount{"AppTitleRateCountSave", 0, Write::WithNextSave};

inline constexpr Saved<int> GetsureiKaiTicket{"GetsureiKaiTicketSave", 0, Write::WithNextSave};
inline constexpr Saved<QString> UserName{"UserNameSave", "", Write::WithNextSave};
inline constexpr Saved<QString> RecordGrapthData{"RecordGrapthDataSave", "", Write::WithNextSave};
inline constexpr Saved<int> UserRankPoint{"UserRankPointSave", 0, Write::AtOnce};
/// The suspended game; empty for none.
inline constexpr Saved<QString> RestartHalfwayData{"RestartHalfwaySave", "", Write::AtOnce};

/// Calls off: the table passes every chi, pon and open kan for the user.
inline constexpr Saved<bool> NakiSkip{"NakiSkipSave", false, Write::AtOnce};
/// A called tile stays in its pond, greyed. Despite the key's name, 1 means that it stays.
inline constexpr Saved<bool> NakiHaiStayKawa{"NakiHaiRemoveKawaSave", true, Write::AtOnce};
inline constexpr Saved<bool> DoraMark{"DoraMarkSave", true, Write::AtOnce};
inline constexpr Saved<bool> TsumoGiriMark{"TsumoGiriMarkSave", true, Write::AtOnce};
inline constexpr Saved<bool> ShantenDisplay{"ShantenDisplaySave", true, Write::AtOnce};
inline constexpr Saved<bool> LocalNotification{"LocalNotificationSave", true, Write::AtOnce};
inline constexpr Saved<bool> SafePai{"SafePaiSave", true, Write::AtOnce};

/// The day of the login bonus to be granted next.
inline constexpr Saved<int> LoginBonusProgress{"LoginBonusProgressSave", 1, Write::AtOnce};
/// When the last login bonus was granted. A text that is no date reads as the earliest date there is.
std::optional<QDateTime> LoginBonusDate();
/// Stored in UTC, "2026-03-07T17:30:01Z", which reads the same in any time zone. No date changes nothing.
void SetLoginBonusDate(const std::optional<QDateTime>& date);
/// Acts in developer mode only.
void ResetLoginBonus();

/// This app's store page.
QString MarketURL();
/// The store page of the full edition, which the remote settings may replace for the run.
QString MarketMahjongURL();
void SetMarketMahjongURL(const QString& url);

}  // namespace store::SaveData
