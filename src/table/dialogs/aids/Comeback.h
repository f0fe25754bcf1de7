#pragma once

#include <QString>
#include <array>

#include "rules/tile/Fan.h"

namespace table {

/// What it takes for the user, at seat 0, to come first or to stay there. The answers are approximate: they are
/// drawn from one list of common hand values, whatever the way of winning.
struct Comeback {
    /// A non-dealer's ron values, from the smallest hand to a double yakuman.
    static constexpr std::array pointTable{1000, 1300, 1600, 2000, 2300, 2600,  2900,  3200,  3600,  3900, 4500,
                                           5200, 6400, 7100, 7700, 8000, 12000, 16000, 24000, 32000, 64000};

    struct Seat {
        int point = 0;
        bool dealer = false;
        /// Of equal points, the smaller ranks higher.
        rules::Fan chicha = rules::Fan::Ton;
    };

    std::array<Seat, rules::kSeatCount> seats;
    int honba = 0;
    int kyotakuPoint = 0;

    /// The first of the other seats with the most points.
    int Leader() const;
    bool UserLeads() const { return seats[0].point > seats[Leader()].point; }

    /// The smallest self-draw that overtakes the leader.
    QString TsumoText() const;
    /// The smallest ron on that seat that overtakes the leader; while the user leads, the smallest deal-in to it that
    /// loses the lead.
    QString RonText(int seat) const;

    /// The user's smallest hand value that reaches `target`; `target` itself when none does.
    int GetPointTablePoint(int target) const;
    /// The two self-draw payments, `x` by a non-dealer and `a` by the dealer, that close some particular gaps.
    static bool CheckX_X2(int target, int& x, int& a);

private:
    int ValueFor(int seat, int value) const;
    /// Whether `winner` passes `rival` by winning `value` with the sticks, while the rival pays `loss`.
    bool Overtakes(int winner, int value, int rival, int loss) const;
};

}  // namespace table
