#pragma once

#include <array>
#include <string_view>

#include "rules/table/TableView.h"

namespace rules {

/// How a hand ends without a winner; `Normal` is the exhausted wall.
enum class RyukyokuType { Normal, SufuRenda, KyushuKyuhai, FourReach, TripleRon, SukanNagare };

/// The tests of the abortive draws. The caller tests the house rule.
namespace SpecialRyukyokuUtil {

/// The announcement of each `RyukyokuType`.
inline constexpr std::array<std::string_view, 6> RyukyokuSpriteStrings{
    "ryukyoku", "tx_su-hu-renda", "tx_kyuusyukyuuhai", "tx_yoninri-ti", "tx_santyaho-", "tx_su-kaikan"};

/// North has just made the fourth discard of the hand, and all four are the same wind.
bool SuFuRenda(const TableView& table);

/// `IsKyushuKyuhai` on the seat's first draw, before any call.
bool KyushuKyuhai(const TableView& table, int seat);

/// The hand and the drawn tile hold nine or more kinds of terminals and honours.
bool IsKyushuKyuhai(const SeatView& player);

/// Four kans, not all by one seat.
bool SukanNagare(const TableView& table);

}  // namespace SpecialRyukyokuUtil

}  // namespace rules
