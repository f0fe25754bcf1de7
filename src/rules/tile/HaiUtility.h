#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <utility>

#include "rules/tile/Hai.h"

namespace rules {

namespace HaiUtility {

/// By kind, a red five after the plain fives.
constexpr int SortKey(IHai hai) {
    return 2 * hai.Id() + hai.IsAka();
}

/// Sorts tiles, or anything that `toHai` reads a tile from. It must stay this very exchange sort: the order in which it
/// leaves the copies of a kind decides which copy joins a meld, and hand records name those copies.
template <std::ranges::random_access_range Range, class ToHai = std::identity>
constexpr void SortInPlace(Range& items, ToHai toHai = {}) {
    const auto key = [&](const auto& item) { return SortKey(std::invoke(toHai, item)); };
    const auto end = std::ranges::end(items);
    for (auto i = std::ranges::begin(items); i != end; ++i) {
        for (auto j = i + 1; j != end; ++j) {
            if (key(*i) > key(*j)) std::ranges::iter_swap(i, j);
        }
    }
}

/// A sorted copy, without the entries that are no tile.
HaiList Sort(HaiSpan haiList);

/// A red five, or of a kind in `doraHaiList` (the dora, not their indicators).
bool IsDora(IHai hai, HaiSpan doraHaiList);

/// Whether the list holds that very tile.
bool Contains(HaiSpan haiList, IHai hai);

/// The first tile of a kind.
std::optional<IHai> Find(HaiSpan haiList, int id);

/// Every tile of a kind, sorted.
HaiList FindList(HaiSpan haiList, int id);

/// Groups of `limit` tiles of one kind: the lowest copy with partners from the end, so a red five joins the first
/// group. With `overLap` the partners stay available to the next copy.
std::vector<HaiList> FindDoshuHaiList(HaiSpan haiList, int limit, bool overLap);

/// A copy of `list` less the first `Equal` tile for each tile of `remove`.
HaiList RemoveHai(HaiSpan list, HaiSpan remove);

/// A copy of `list` with `hai` at its end.
HaiList With(HaiSpan list, IHai hai);

constexpr int HaiData_SortByID(HaiData a, HaiData b) {
    return a.Id() - b.Id();
}

constexpr int HaiData_SortByNumber(HaiData a, HaiData b) {
    return a.Number() - b.Number();
}

}  // namespace HaiUtility

namespace MahjongUtil {

/// Each tile at its `Id`; of several copies the last one stays.
std::array<IHai, kIdCount> ToHaiArray(HaiSpan haiList);

}  // namespace MahjongUtil

/// The tiles of each kind, in list order.
std::array<HaiList, kIdCount> CreateIDArray(HaiSpan haiList);

/// The number of tiles of each kind.
IdCount CreateIDCount(HaiSpan haiList);

}  // namespace rules
