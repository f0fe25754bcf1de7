#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/score/TensuInfo.h"

namespace rules {

/// Why a complete hand may not win.
inline constexpr std::string_view kFuritenError = "フリテンで和了できません";
inline constexpr std::string_view kNoYakuError = "役がないと和了できません";
inline constexpr std::string_view kHanShibariError = "二翻縛りで和了できません";

/// The dealer's wins in a row before the win that is the eighth.
inline constexpr int kWinsBeforeParenchan = 7;

enum class Furiten { None, OwnDiscard, MissedAfterReach, SameTurn };

namespace MahjongUtil {

/// The best score of the concealed tiles `haiList` and the seat's melds when won with `last`, which is not in the list:
/// `IsHora(hand, hai, {table, seat, AgariType::Ron, menzen}, error)`.
/// Without a score, an `error` left as it was means that the tile does not complete the hand, and a text that the win
/// is refused. A seat that keeps its latest `agariType` notes it itself.
std::optional<TensuInfo> IsHora(HaiSpan haiList, IHai last, const Agari& agari, std::string& error);

/// The score of thirteen unconnected tiles and a pair, a local yakuman that wins on the seat's first draw `last`
/// although the concealed tiles `haiList` and it do not complete the hand; none without its house rule or without the
/// match.
std::optional<TensuInfo> ShisanPutoHora(HaiSpan haiList, IHai last, const TableView& table, int seat);

/// Whether a ron on `last` is barred, for a hand with these waits.
Furiten IsFuriten(IHai last, const Agari& agari, std::span<const MachiInfo> machiInfo);

/// Every complete reading of the tiles, `last` and the melds; seven pairs come first, thirteen orphans alone.
std::vector<MentsuComp> GetAllMentsuComp(HaiSpan haiList, MentsuSpan furoList, IHai last, bool full);

}  // namespace MahjongUtil

}  // namespace rules
