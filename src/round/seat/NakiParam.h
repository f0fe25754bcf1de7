#pragma once

#include <optional>

#include "rules/meld/Mentsu.h"

namespace game {

/// Where a discarder sits, seen from the seat that is asked about the tile.
inline constexpr int kFromNobody = -1;
inline constexpr int kFromRight = 0;
inline constexpr int kFromOpposite = 1;
inline constexpr int kFromLeft = 2;

/// A seat's answer to one offer, which the table waits for.
struct NakiParam {
    bool IsComplete = false;
    /// Where the discarder sits; for an added kan, the place of the called tile in the pon.
    int Who = kFromNobody;
    /// The discard, or the drawn tile.
    rules::IHai Hai = {};
    /// The meld chosen; none for a pass, a riichi or a win.
    std::optional<rules::IMentsu> Mentsu = {};

    static NakiParam None() { return {}; }

    /// A called riichi tile no longer lies sideways for that reason.
    void SetFuro(const rules::IMentsu& mentsu) {
        Mentsu = mentsu.Clone();
        for (rules::IHai& hai : Mentsu->HaiList()) hai.SetIsSengen(false);
    }
    void Complete() { IsComplete = true; }
};

}  // namespace game
