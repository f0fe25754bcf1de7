#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/table/TableView.h"

namespace rules {

namespace MahjongUtil {

/// The catalogue tile of the dora that an indicator points to.
IHai DoraToDoraHyouji(IHai indicator);

/// The tiles that a seat cannot see: the wall and the other hands, less the dora indicators.
HaiList GetUnOpenhaiList(const TableView& table, int seat);

/// For each kind, four less the copies that a seat can see.
IdCount GetUnOpenhaiCount(const TableView& table, int seat);

/// Those winning kinds that the seat has discarded, or is about to discard as `hai`.
std::vector<int> DahaiFuritenCheck(const SeatView& player, std::span<const int> agariIds, std::optional<IHai> hai);

}  // namespace MahjongUtil

namespace SafePaiUtil {

/// The kinds that every other seat has discarded, ascending, then the latest discard of another seat.
std::vector<int> SafePaiSearch(const TableView& table, int seat);

}  // namespace SafePaiUtil

}  // namespace rules
