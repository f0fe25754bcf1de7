#pragma once

#include "round/record/ReproductionKyokuData.h"
#include "round/suspend/RestartHalfwayData.h"

namespace game {

/// What a hand record leaves unsaid, but a resumed hand must know.
struct HandNotes {
    struct DeclinedRon {
        /// How many actions came before it.
        int position = 0;
        int seat = 0;
        int originalID = 0;

        bool operator==(const DeclinedRon&) const = default;
    };

    /// In the order they happened.
    std::vector<DeclinedRon> declinedRons;
    /// The hand's result has been counted and posted.
    bool booked = false;
    /// The dealer's answer to whether the game stops.
    std::optional<bool> agariDome;

    bool operator==(const HandNotes&) const = default;
};

/// The hand inside a suspended game. Its text is a hand record with the notes among the actions, as types that live
/// play never records: a pass on a tile for a declined ron, a pass on none for the booking, and the dealer's answer.
struct SuspendedHand {
    ReproductionKyokuData record;
    HandNotes notes;

    QString ToText() const;
    /// Nothing when the hand can't be read, or when it or the game's counters are impossible.
    static std::optional<SuspendedHand> Read(const RestartHalfwayData& game);
};

}  // namespace game
