/*
 * Rates one partial reading by its counts of melds and candidates, with a correction for a wait
 * that has no copy left, and prints it.
 */
#include "rules/shanten/MentsuCombination.h"

#include "rules/meld/MentsuText.h"

namespace rules {
namespace {

bool WaitsOnFifthCopy(const MentsuCombination& reading) {
    const auto& candidates = reading.mentsuKouhoList;
    if (candidates.empty()) {
        const auto isDead = [&](IHai leftover) { return reading.IsFourthCopy(leftover); };
        return !reading.amari.empty() && std::ranges::all_of(reading.amari, isDead);
    }
    // Two pairs of one kind hold all four copies, so either pair could become a triplet only with
    // a fifth.
    return reading.mentsuList.size() == 3 && candidates.size() == 2 && candidates[0].Is<Toitsu>() &&
           candidates[1].Is<Toitsu>() && candidates[0].IdentifierHai().Id() == candidates[1].IdentifierHai().Id();
}

}  // namespace

int MentsuCombination::GetShanten() const {
    const int melds = static_cast<int>(mentsuList.size());
    const int candidates = static_cast<int>(mentsuKouhoList.size());
    // Only four groups count, but a pair beyond them serves as the head.
    const bool hasHead = melds + candidates > 4 && std::ranges::any_of(mentsuKouhoList, &IMentsu::Is<Toitsu>);
    // Three melds, a pair and a partial run give 8 - 6 - 1 - 1 = 0. Three melds and a pair alone
    // give 8 - 6 - 1 = 1, because the pair then counts as a candidate and not as the head.
    const int shanten = 8 - 2 * melds - std::min(candidates, 4 - melds) - hasHead;
    return shanten == kShantenTenpai && WaitsOnFifthCopy(*this) ? 1 : shanten;
}

bool MentsuCombination::IsFourthCopy(IHai leftover) const {
    return std::ranges::any_of(
        mentsuList, [leftover](const IMentsu& meld) { return meld.Is<Kotsu>() && meld.HoldsKind(leftover.Id()); });
}

std::string MentsuCombination::Print() const {
    return "面子\n" + PrintNames(mentsuList) + "\n面子候補（搭子or対子）\n" + PrintNames(mentsuKouhoList) + "\n余り\n" +
           PrintNames(amari);
}

}  // namespace rules
