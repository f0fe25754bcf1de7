/*
 * Finds the discards that leave a hand one tile from a win. Seven pairs and the standard readings
 * add to one set of kinds, which becomes tiles of the hand only at the end; a complete hand, or
 * one waiting as thirteen orphans, is answered before that.
 */
#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/shanten/SpecialForms.h"

namespace rules {
namespace {

/// The kinds whose discard leaves a tenpai reading a live wait.
KindSet DiscardsOf(const MentsuCombination& reading, const HandShape& shape) {
    KindSet kinds = 0;
    // Of two tiles beside four melds, either may go if the other makes a single wait.
    const auto keepOther = [&kinds](HaiSpan two, auto isLive) {
        if (isLive(two[0])) kinds |= KindBit(two[1].Id());
        if (isLive(two[1])) kinds |= KindBit(two[0].Id());
    };
    if (reading.amari.size() == 2) {
        keepOther(reading.amari, [&](IHai hai) { return !reading.IsFourthCopy(hai); });
    } else if (!reading.amari.empty()) {
        // Three melds and two candidates take 9 + 4 of the 14 tiles, so the one left over is the
        // discard.
        for (IHai hai : reading.amari) kinds |= KindBit(hai.Id());
    } else {
        // With nothing left over, as in four melds and a partial run (12 + 2), the run is broken
        // up and one half waits for its pair.
        for (const IMentsu& candidate : reading.mentsuKouhoList) {
            if (!candidate.Is<Tatsu>()) continue;
            keepOther(candidate.HaiList(), [&](IHai hai) { return shape.Count(hai.Id()) < kCopyCount; });
        }
    }
    return kinds;
}

}  // namespace

HaiList ShantenUtil::GetReachMoveAble(HaiSpan haiList, MentsuSpan furoList) {
    if (GetBestShantenAll(haiList, furoList, true) == kShantenComplete) return {haiList.begin(), haiList.end()};

    const HandShape shape(haiList);
    KindSet kinds = 0;
    if (furoList.empty()) {
        if (Kokushimuso::GetShanten(shape) == kShantenTenpai) return Kokushimuso::GetReachMoveAble(haiList);
        // Unlike thirteen orphans this does not return, since the same tiles may also be tenpai as
        // melds, with other discards.
        if (Chitoitsu::GetShanten(shape) == kShantenTenpai) {
            kinds = HandShape(Chitoitsu::GetReachMoveAble(haiList)).AtLeast(1);
        }
    }
    ForEachReading(haiList, furoList, true, 3, [&](const MentsuCombination& reading) {
        if (reading.GetShanten() == kShantenTenpai) kinds |= DiscardsOf(reading, shape);
    });
    return KeepKinds(haiList, kinds);
}

}  // namespace rules
