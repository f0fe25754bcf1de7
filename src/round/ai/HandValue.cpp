/*
 * Scores a hand in two ways: by the tiles it holds, whatever their grouping, and by its melds and
 * the unseen tiles that would complete its candidates. Features takes each kind's worth from the
 * table once, then keeps integer totals, so adding and removing a tile cancel exactly. Both scores
 * over readings share one search for the best.
 */
#include "round/ai/HandValue.h"

#include <algorithm>

namespace game::MahjongAI {
namespace {

using rules::IHai;
using rules::IMentsu;
using rules::MentsuCombination;

/// One for being red, for each dora of the tile's kind, for being the seat's wind and for being the round's.
int CountMerits(IHai hai, const rules::TableView& table, int seat) {
    const auto dora = std::ranges::count(table.doraHaiList, hai.Id(), &IHai::Id);
    // The merits add up: a wind that is both the seat's and the round's and stands once in
    // `doraHaiList` gives 3, and a second listing makes it 4.
    return hai.IsAka() + static_cast<int>(dora) + hai.IsWind(table.seats.at(seat).fan) + hai.IsWind(table.Ba);
}

float BestOf(std::span<const MentsuCombination> combList, int minS, auto valueOf) {
    // Starting from 0 means that a negative value could never be returned.
    float best = 0;
    for (const MentsuCombination& reading : combList) {
        if (reading.GetShanten() <= minS) best = std::max(best, valueOf(reading));
    }
    return best;
}

float CandidatePoint(const IMentsu& candidate, const rules::IdCount& unOpenHaiCount) {
    // A neighbour past the end of a suit has no valid id and counts as 0; the check comes before
    // the array is read.
    const auto unseen = [&](int id) { return IHai::FromId(id).IsValid() ? static_cast<float>(unOpenHaiCount[id]) : 0; };
    const int low = candidate.HaiList().front().Id();
    const int high = candidate.HaiList().back().Id();
    if (candidate.Is<rules::Toitsu>()) return 0.8f * unseen(low);
    // A gap waits on the middle kind, neighbours on both sides: ids 3 and 5 with three unseen 4s
    // give 1.5, ids 3 and 4 with three 5s and four 2s give 3.5.
    return 0.5f * (high - low > 1 ? unseen(low + 1) : unseen(high + 1) + unseen(low - 1));
}

}  // namespace

float GetHaiPoint(IHai hai, const rules::TableView& table, int seat) {
    float point = 0;
    for (int merits = CountMerits(hai, table, seat); merits > 0; --merits) point += 0.001f;
    return point;
}

Features::Features(const rules::TableView& table, int seat) {
    for (IHai kind : rules::MahjongUtil::HaiTypeList) {
        worth_[kind.Id()] = !kind.IsTerminal() + 2 * CountMerits(kind, table, seat);
    }
}

void Features::Add(rules::HaiSpan tiles) {
    for (IHai hai : tiles) Add(hai);
}

void Features::Add(rules::MentsuSpan groups) {
    for (const IMentsu& group : groups) Add(group.HaiList());
}

float Features::Value() const {
    return static_cast<float>(2 * std::ranges::max(countByType_) + sum_);
}

void Features::Change(IHai hai, int copies) {
    countByType_[static_cast<int>(hai.HaiType())] += copies;
    // Red belongs to the single tile, not its kind, so it is added here at the weight of one
    // merit: a red non-terminal that is dora once adds 1 + 2 + 2 = 5.
    sum_ += copies * (worth_[hai.Id()] + 2 * hai.IsAka());
}

float GetFeatureValue(const rules::TableView& table, int seat, std::span<const MentsuCombination> combList, int minS) {
    const Features none(table, seat);
    return BestOf(combList, minS, [&none](const MentsuCombination& reading) {
        // Each reading starts from a copy of the empty totals, which spares working out every
        // kind's worth again.
        Features features = none;
        features.Add(reading.mentsuList);
        features.Add(reading.mentsuKouhoList);
        features.Add(reading.amari);
        return features.Value();
    });
}

float GetMentsuPoint(std::span<const MentsuCombination> combList, const rules::IdCount& unOpenHaiCount, int minS) {
    return BestOf(combList, minS, [&](const MentsuCombination& reading) {
        float sum = 0;
        for (const IMentsu& meld : reading.mentsuList) sum += meld.Is<rules::Kotsu>() ? 40 : 20;
        for (const IMentsu& candidate : reading.mentsuKouhoList) sum += CandidatePoint(candidate, unOpenHaiCount);
        // A triplet, a run and a pair with two unseen copies give 0.1 * (40 + 20 + 1.6) = 6.16, so
        // finished melds far outweigh candidates.
        return 0.1f * sum;
    });
}

}  // namespace game::MahjongAI
