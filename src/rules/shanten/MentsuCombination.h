#pragma once

#include <string>

#include "rules/meld/MentsuComp.h"

namespace rules {

/// Shanten counts the useful tiles that a hand lacks to be tenpai.
inline constexpr int kShantenComplete = -1;
inline constexpr int kShantenTenpai = 0;
/// The shanten of a hand without any group, and the most that is ever answered.
inline constexpr int kShantenWorst = 13;

/// One partial reading of a hand as four melds and a pair.
struct MentsuCombination {
    /// Complete melds, called ones included.
    FixedList<IMentsu, kMaxHandSize / 3> mentsuList;
    /// Pairs and partial runs.
    FixedList<IMentsu, kMaxHandSize / 2> mentsuKouhoList;
    /// The tiles in neither.
    HandTiles amari;

    /// A reading that waits only on a fifth copy of a kind is one away, not tenpai.
    int GetShanten() const;

    /// Whether a single wait on this leftover is dead, because a triplet holds its other three copies.
    bool IsFourthCopy(IHai leftover) const;

    std::string Print() const;
};

}  // namespace rules
