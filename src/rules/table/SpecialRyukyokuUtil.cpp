/*
 * Tests a table for the draws that end a hand early, reading the seats and the play log without
 * changing them. Each test stands alone and can be asked in any order.
 */
#include "rules/table/SpecialRyukyokuUtil.h"

#include <algorithm>

#include "rules/tile/HaiUtility.h"

namespace rules::SpecialRyukyokuUtil {

bool SuFuRenda(const TableView& table) {
    if (table.seats.at(table.currentPlayer).fan != Fan::Pe) return false;
    if (std::ranges::any_of(table.seats, [](const SeatView& player) { return player.turnCount > 1; })) return false;

    HaiList discards;
    for (const PlayLog& entry : table.playLog) {
        // A single call by any seat rules the draw out, even if four equal winds were discarded.
        if (entry.IsCall()) return false;
        if (entry.playLogType == PlayLogType::Dahai) discards.push_back(entry.hai);
    }
    // The size is tested first, so `front()` is not reached on an empty list.
    return discards.size() == kSeatCount && discards.front().IsWind() &&
           std::ranges::count(discards, discards.front().Id(), &IHai::Id) == kSeatCount;
}

bool KyushuKyuhai(const TableView& table, int seat) {
    return table.IsFirstDraw(seat) && IsKyushuKyuhai(table.seats.at(seat));
}

bool IsKyushuKyuhai(const SeatView& player) {
    const IdCount held = CreateIDCount(player.GetAllTeHai());
    const auto isHeldYaochu = [&held](IHai kind) { return kind.IsYaochu() && held[kind.Id()] > 0; };
    // The catalogue is walked, not the hand, so three copies of one honour count as one kind.
    return std::ranges::count_if(MahjongUtil::HaiTypeList, isHeldYaochu) >= 9;
}

bool SukanNagare(const TableView& table) {
    int kans = 0;
    int seatsWithKan = 0;
    for (const SeatView& player : table.seats) {
        const int own = static_cast<int>(std::ranges::count_if(player.furoList, IsKan, &IMentsu::NakiType));
        kans += own;
        // Adds one for a seat with any kan: four kans split 3 and 1 end the hand, while four by
        // one seat do not.
        seatsWithKan += own > 0;
    }
    return kans >= 4 && seatsWithKan > 1;
}

}  // namespace rules::SpecialRyukyokuUtil
