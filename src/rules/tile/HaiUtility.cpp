/*
 * Searches, groups and counts tiles in lists, leaving the caller's list unchanged and returning
 * copies. Matching comes in three strengths: `Contains` wants the same physical tile, `RemoveHai`
 * the same kind and colour, and the other searches the kind alone.
 */
#include "rules/tile/HaiUtility.h"

#include <algorithm>
#include <iterator>

namespace rules {

HaiList HaiUtility::Sort(HaiSpan haiList) {
    HaiList sorted(haiList.begin(), haiList.end());
    std::erase_if(sorted, [](IHai hai) { return !hai.IsValid(); });
    SortInPlace(sorted);
    return sorted;
}

bool HaiUtility::IsDora(IHai hai, HaiSpan doraHaiList) {
    return hai.IsAka() || Find(doraHaiList, hai.Id());
}

bool HaiUtility::Contains(HaiSpan haiList, IHai hai) {
    return std::ranges::any_of(haiList, [hai](IHai held) { return held.IsSame(hai); });
}

std::optional<IHai> HaiUtility::Find(HaiSpan haiList, int id) {
    const auto found = std::ranges::find(haiList, id, &IHai::Id);
    // A search for -1 would match an entry that is no tile, so such a hit counts as nothing found.
    if (found == haiList.end() || !found->IsValid()) return std::nullopt;
    return *found;
}

HaiList HaiUtility::FindList(HaiSpan haiList, int id) {
    HaiList copies;
    std::ranges::copy_if(haiList, std::back_inserter(copies), [id](IHai hai) { return hai.Id() == id; });
    return Sort(copies);
}

std::vector<HaiList> HaiUtility::FindDoshuHaiList(HaiSpan haiList, int limit, bool overLap) {
    std::vector<HaiList> groups;
    for (HaiList work = Sort(haiList); !work.empty(); work.erase(work.begin())) {
        HaiList group{work.front()};
        // Going backwards keeps the indices still to visit valid after an erase. Four copies with
        // a limit of 2 give two pairs, or three with `overLap`, since the last copy partners each
        // of the others. A group that stays short of the limit is dropped.
        for (auto k = std::ssize(work) - 1; k >= 1; --k) {
            if (work[k].Id() != work.front().Id()) continue;
            group.push_back(work[k]);
            if (!overLap) work.erase(work.begin() + k);
            if (std::ssize(group) == limit) {
                groups.push_back(std::move(group));
                break;
            }
        }
    }
    return groups;
}

HaiList HaiUtility::RemoveHai(HaiSpan list, HaiSpan remove) {
    HaiList rest(list.begin(), list.end());
    for (IHai target : remove) {
        const auto found =
            std::ranges::find_if(rest, [target](IHai hai) { return IHaiExtentions::Equal(hai, target); });
        if (found != rest.end()) rest.erase(found);
    }
    return rest;
}

HaiList HaiUtility::With(HaiSpan list, IHai hai) {
    // Each slot starts as `hai`; the copy then overwrites all but the last.
    HaiList longer(list.size() + 1, hai);
    std::ranges::copy(list, longer.begin());
    return longer;
}

std::array<IHai, kIdCount> MahjongUtil::ToHaiArray(HaiSpan haiList) {
    std::array<IHai, kIdCount> array;
    // `at` throws on the id -1, so here and in the two functions below the list must hold real
    // tiles only.
    for (IHai hai : haiList) array.at(hai.Id()) = hai;
    return array;
}

std::array<HaiList, kIdCount> CreateIDArray(HaiSpan haiList) {
    std::array<HaiList, kIdCount> array;
    for (IHai hai : haiList) array.at(hai.Id()).push_back(hai);
    return array;
}

IdCount CreateIDCount(HaiSpan haiList) {
    IdCount count{};
    for (IHai hai : haiList) ++count.at(hai.Id());
    return count;
}

}  // namespace rules
