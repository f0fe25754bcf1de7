/*
 * Answers questions about a seat or table from its stored tiles and log, keeping no extra state.
 */
#include "rules/table/TableView.h"

#include <algorithm>

#include "rules/tile/HaiUtility.h"

namespace rules {

HaiList SeatView::GetAllTeHai() const {
    return tsumo ? HaiUtility::With(teHai, *tsumo) : teHai;
}

bool TableView::IsFirstDraw(int seat) const {
    // The dealer draws first, so the log must hold that one draw and nothing else.
    if (seats.at(seat).IsDealer()) return playLog.size() == 1 && playLog.front().playLogType == PlayLogType::Tsumo;
    const auto isOwnDraw = [seat](const PlayLog& entry) { return entry.Is(PlayLogType::Tsumo, seat); };
    return std::ranges::none_of(playLog, &PlayLog::IsCall) && std::ranges::count_if(playLog, isOwnDraw) == 1;
}

}  // namespace rules
