/*
 * Answers questions about what a seat can see on the table and what the discards say about winning
 * tiles. The functions share no state and only read the table, building a new list or count for
 * the caller.
 */
#include "rules/table/TableUtil.h"

#include <algorithm>

#include "rules/tile/HaiUtility.h"

namespace rules {

IHai MahjongUtil::DoraToDoraHyouji(IHai indicator) {
    const IHai next(indicator.HaiType(), indicator.Number() + 1);
    // A 9 leads to 10, which is no tile, so the dora wraps round to the 1 of the same type.
    return next.IsValid() ? next : IHai(indicator.HaiType(), 1);
}

HaiList MahjongUtil::GetUnOpenhaiList(const TableView& table, int seat) {
    HaiList hidden = table.yama;
    for (int other = 0; other < kSeatCount; ++other) {
        const HaiList& hand = table.seats[other].teHai;
        if (other != seat) hidden.insert(hidden.end(), hand.begin(), hand.end());
    }
    return HaiUtility::RemoveHai(hidden, table.doraHyoujiHaiList);
}

IdCount MahjongUtil::GetUnOpenhaiCount(const TableView& table, int seat) {
    IdCount unseen{};
    // Only real kinds start at four; the gaps in the numbering, such as `Id` 9, stay at zero.
    for (IHai kind : HaiTypeList) unseen[kind.Id()] = kCopyCount;
    const auto see = [&unseen](HaiSpan tiles) {
        for (IHai hai : tiles) --unseen.at(hai.Id());
    };
    see(table.seats.at(seat).GetAllTeHai());
    see(table.doraHyoujiHaiList);
    // This loop includes the seat itself, so above it only that seat's concealed tiles had to be
    // counted. A kind with two copies in the hand and one in a discard row ends at 1.
    for (const SeatView& player : table.seats) {
        see(player.kawa);
        for (const IMentsu& meld : player.furoList) see(meld.HaiList());
    }
    return unseen;
}

std::vector<int> MahjongUtil::DahaiFuritenCheck(const SeatView& player, std::span<const int> agariIds,
                                                std::optional<IHai> hai) {
    std::vector<int> discarded;
    for (int id : agariIds) {
        // `hai` is compared separately because it may not be in the discard list yet. With waits
        // on 3 and 6 and a 6 discarded, the result is 6 alone, and an empty result means that no
        // wait was discarded.
        if (HaiUtility::Find(player.daHaiAllList, id) || (hai && hai->Id() == id)) discarded.push_back(id);
    }
    return discarded;
}

std::vector<int> SafePaiUtil::SafePaiSearch(const TableView& table, int seat) {
    if (seat < 0 || seat >= kSeatCount) return {};
    std::vector<int> safe;
    for (IHai kind : MahjongUtil::HaiTypeList) {
        const auto cannotWinOnIt = [&](const SeatView& player) {
            // The seat itself is recognised by address, which works only while `player` is a
            // reference into `table.seats`.
            return &player == &table.seats[seat] || HaiUtility::Find(player.daHaiAllList, kind.Id());
        };
        if (std::ranges::all_of(table.seats, cannotWinOnIt)) safe.push_back(kind.Id());
    }

    const auto latest = std::find_if(table.playLog.rbegin(), table.playLog.rend(), [seat](const PlayLog& entry) {
        return entry.playLogType == PlayLogType::Dahai && entry.player != seat;
    });
    // Added only if it is not listed already, and at the end, so the last entry may break the
    // ascending order.
    if (latest != table.playLog.rend() && latest->hai.IsValid() && std::ranges::count(safe, latest->hai.Id()) == 0) {
        safe.push_back(latest->hai.Id());
    }
    return safe;
}

}  // namespace rules
