/*
 * Splits a hand into stretches of neighbouring tiles and files the stretches with a plain reading
 * at once, which leaves just the rest for the search. The tiles must be sorted first, because a
 * stretch grows by comparing each tile with the one before it. An empty hand gives an empty
 * result.
 */
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"

namespace rules {
namespace {

/// Whether two tiles, the lower one first, could be in one group.
bool Touch(IHai lower, IHai higher) {
    if (lower.IsHonour()) return lower.Id() == higher.Id();
    return lower.HaiType() == higher.HaiType() && higher.Id() - lower.Id() <= 2;
}

/// Files a cluster, a stretch of sorted tiles that touches no other tile.
void File(HaiSpan cluster, ShantenUtil::KoritsuResult& result) {
    MentsuCombination& only = result.only;
    const auto step = [&](int index) { return cluster[index + 1].Id() - cluster[index].Id(); };
    if (cluster.size() == 1) {
        only.amari.push_back(cluster[0]);
    } else if (cluster.size() == 2 && step(0) == 0) {
        only.mentsuKouhoList.push_back(Toitsu(cluster[0], cluster[1]));
    } else if (cluster.size() == 2) {
        only.mentsuKouhoList.push_back(Tatsu(cluster[0], cluster[1], false));
    } else if (cluster.size() == 3 && step(0) == 1 && step(1) == 1) {
        only.mentsuList.push_back(Shuntsu(cluster[0], cluster[1], cluster[2], false));
    } else {
        // What could be read in several ways is left to the search: 111m may be a triplet or a
        // pair and a tile. In 1235m the 5 touches the 3, so all four tiles go here, the run
        // included.
        result.kaburiHaiList.append(cluster);
    }
}

}  // namespace

ShantenUtil::KoritsuResult ShantenUtil::KoritsuMentsuSearch(HaiSpan originHaiList) {
    HandTiles sorted(originHaiList);
    HaiUtility::SortInPlace(sorted);
    KoritsuResult result;
    for (const IHai* first = sorted.begin(); first != sorted.end();) {
        const IHai* end = first + 1;
        while (end != sorted.end() && Touch(end[-1], *end)) ++end;
        File({first, end}, result);
        first = end;
    }
    return result;
}

}  // namespace rules
