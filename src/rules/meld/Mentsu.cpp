/*
 * Builds groups of tiles and finds them in a hand. Pairs, triplets and quads come from one search
 * for equal tiles, while runs and partial runs are found by walking the sorted tiles. A finder
 * with a target adds that tile to the hand, runs the plain search and filters the result through
 * KeepKind(). The results are values, so callers may change them without touching the hand.
 */
#include "rules/meld/Mentsu.h"

#include "rules/tile/HaiUtility.h"

namespace rules {
namespace {

MentsuList KeepKind(MentsuList groups, IHai target) {
    std::erase_if(groups, [target](const IMentsu& group) { return !group.HoldsKind(target.Id()); });
    return groups;
}

/// The ids next to an honour are no kind, so no run is ever found among the honours.
MentsuList FindRuns(HaiSpan haiList, bool overLap) {
    MentsuList runs;
    // The lowest tile is dropped after each pass, whether or not it started a run, so the loop
    // ends. From 1123m the greedy search gets one run, as the 2 and 3 are used up; with overLap
    // both copies of the 1 get one.
    for (HaiList work = HaiUtility::Sort(haiList); !work.empty(); work.erase(work.begin())) {
        const auto second = std::ranges::find(work, work.front().Id() + 1, &IHai::Id);
        // Searching on from `second` also covers a missing second tile: the search then starts at
        // the end and finds nothing.
        const auto third = std::ranges::find(second, work.end(), work.front().Id() + 2, &IHai::Id);
        if (third == work.end()) continue;
        runs.push_back(Shuntsu(work.front(), *second, *third, false));
        if (overLap) continue;
        // The later tile goes first, because erasing `second` would invalidate `third`.
        work.erase(third);
        work.erase(second);
    }
    return runs;
}

}  // namespace

MentsuBase MentsuBase::Clone() const {
    MentsuBase copy = *this;
    Tiles& tiles = copy.tiles_;
    for (IHai& hai : tiles) hai = hai.Clone();
    switch (type_) {
        case MentsuType::Toitsu: return Toitsu(tiles[0], tiles[1]);
        case MentsuType::Tatsu: return Tatsu(tiles[0], tiles[1], isOpen_);
        case MentsuType::Shuntsu: return Shuntsu(tiles[0], tiles[1], tiles[2], isOpen_);
        case MentsuType::Kotsu: return Kotsu(tiles[0], tiles[1], tiles[2], isOpen_);
        // The constructor knows only open and closed and would turn a KaKan into a DaiMinKan, so a
        // quad is returned as the plain copy with its type kept.
        case MentsuType::Kantsu: break;
    }
    return copy;
}

MentsuList Kantsu::Find(HaiSpan haiList) {
    MentsuList quads;
    for (const auto& tiles : HaiUtility::FindDoshuHaiList(haiList, 4, false)) {
        quads.push_back(Kantsu(tiles[0], tiles[1], tiles[2], tiles[3], false));
    }
    return quads;
}

MentsuList Kantsu::Find(HaiSpan haiList, IHai target) {
    return KeepKind(Find(HaiUtility::With(haiList, target)), target);
}

Kantsu Kotsu::KaKan(const IMentsu& kotsu, IHai hai) {
    hai.SetIsNaki(true);
    const Tiles& tiles = kotsu.HaiList();
    // The added tile goes last, where OwnKan() reads the tile that may be robbed.
    return {tiles[0], tiles[1], tiles[2], hai, true};
}

MentsuList Kotsu::Find(HaiSpan haiList, bool overLap) {
    MentsuList triplets;
    for (const auto& tiles : HaiUtility::FindDoshuHaiList(haiList, 3, overLap)) {
        triplets.push_back(Kotsu(tiles[0], tiles[1], tiles[2], false));
    }
    return triplets;
}

MentsuList Kotsu::Find(HaiSpan haiList, IHai target) {
    return KeepKind(Find(HaiUtility::With(haiList, target)), target);
}

int Kotsu::SortByNumber(const IMentsu& a, const IMentsu& b) {
    return HaiUtility::SortByIdentifierHaiNumber(a, b);
}

Shuntsu::Shuntsu(IHai hai1, IHai hai2, IHai hai3, bool isOpen)
    : MentsuBase(kType, {hai1, hai2, hai3}, isOpen ? rules::NakiType::Chi : rules::NakiType::NakiPass, isOpen) {
    HaiUtility::SortInPlace(HaiList());
}

bool Shuntsu::IsEqual(const IMentsu& a, const IMentsu& b) {
    // Relies on the sorted order set by the constructor: a run rearranged as 5-4-6 does not equal
    // 4-5-6.
    return std::ranges::equal(a.HaiList(), b.HaiList(), {}, &IHai::Id, &IHai::Id);
}

MentsuList Shuntsu::Find(HaiSpan haiList) {
    return FindRuns(haiList, false);
}

MentsuList Shuntsu::FindAll(HaiSpan haiList) {
    return FindRuns(haiList, true);
}

MentsuList Shuntsu::FindAll(HaiSpan haiList, IHai target) {
    return KeepKind(FindAll(HaiUtility::With(haiList, target)), target);
}

// The `NakiType` is Chi even for a concealed pair of tiles, so only `IsOpen` tells the two apart.
Tatsu::Tatsu(IHai hai1, IHai hai2, bool isOpen) : MentsuBase(kType, {hai1, hai2}, rules::NakiType::Chi, isOpen) {
    HaiUtility::SortInPlace(HaiList());
}

MentsuList Tatsu::Find(HaiSpan haiList) {
    MentsuList partials;
    const rules::HaiList sorted = HaiUtility::Sort(haiList);
    for (IHai head : sorted) {
        // Skips further copies of the same tile, so 1124m gives 1-2 twice and 2-4 once, but not
        // 1-4.
        const auto next = std::ranges::upper_bound(sorted, head.Id(), {}, &IHai::Id);
        // Stopping at the first honour relies on honours being sorted behind the suits. Without a
        // higher tile the rest are copies of this one, so nothing more can follow.
        if (head.IsHonour() || next == sorted.end()) break;
        if (next->HaiType() == head.HaiType() && next->Id() <= head.Id() + 2) {
            partials.push_back(Tatsu(head, *next, false));
        }
    }
    return partials;
}

MentsuList Toitsu::Find(HaiSpan haiList) {
    MentsuList pairs;
    for (const auto& tiles : HaiUtility::FindDoshuHaiList(haiList, 2, false))
        pairs.push_back(Toitsu(tiles[0], tiles[1]));
    return pairs;
}

bool IsMenzen(MentsuSpan furoList) {
    // An empty list counts as closed.
    return std::ranges::all_of(furoList, [](const IMentsu& meld) { return meld.NakiType() == NakiType::AnKan; });
}

// Groups are compared by the tile that names them, so the run 2-3-4 goes in as its 3.
int HaiUtility::SortByIdentifierHaiNumber(const IMentsu& a, const IMentsu& b) {
    return HaiData_SortByNumber(a.IdentifierHai(), b.IdentifierHai());
}

}  // namespace rules
