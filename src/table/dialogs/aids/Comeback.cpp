/*
 * Works out which hand value changes the lead, as text for the user. TsumoText and RonText walk
 * the ascending `pointTable`, scale each entry with ValueFor and stop at the first that Overtakes
 * accepts, which is therefore the smallest.
 */
#include "table/dialogs/aids/Comeback.h"

#include <algorithm>

#include "round/result/Payments.h"
#include "rules/score/TensuInfo.h"

namespace table {
namespace {

using game::kHonbaPoint;

constexpr int kUser = 0;

int Up(int point) {
    return rules::MahjongUtil::UpperCut(point, 100);
}

}  // namespace

int Comeback::Leader() const {
    // The search skips the user, but the index counts from the whole array, so it is at least 1.
    return std::ranges::max_element(seats.begin() + 1, seats.end(), {}, &Seat::point) - seats.begin();
}

int Comeback::ValueFor(int seat, int value) const {
    return seats[seat].dealer ? Up(value * 3 / 2) : value;
}

bool Comeback::Overtakes(int winner, int value, int rival, int loss) const {
    // From 25000 against 30000, a ron of 2000 on the rival without sticks leaves 27000 - 28000 =
    // -1000, which is not enough.
    const int lead = seats[winner].point + value + kHonbaPoint * honba + kyotakuPoint - (seats[rival].point - loss);
    return lead > 0 || (lead == 0 && seats[winner].chicha < seats[rival].chicha);
}

QString Comeback::TsumoText() const {
    const int leader = Leader();
    const bool dealer = seats[kUser].dealer;
    for (const int base : pointTable) {
        const int value = ValueFor(kUser, base);
        // The leader's part of the payment: of 8000 a dealer pays 4000 and a non-dealer 2000. When
        // the user deals, each pays a third.
        const int share = Up(value / (dealer ? 3 : seats[leader].dealer ? 2 : 4));
        if (!Overtakes(kUser, value, leader, share + kHonbaPoint / 3 * honba)) continue;
        const QString amount =
            dealer ? QString::number(value) : QString("%1 - %2").arg(Up(value / 4)).arg(Up(value / 2));
        return amount + "以上の\nツモ和了";
    }
    return "ダブル役満\n目指して\nツモ和了";
}

QString Comeback::RonText(int seat) const {
    const bool defending = UserLeads();
    const int winner = defending ? seat : kUser;
    const int rival = defending ? kUser : Leader();
    const bool rivalPays = defending || seat == rival;
    for (const int base : pointTable) {
        const int value = ValueFor(winner, base);
        // A third seat's deal-in costs the leader nothing, so the winner's gain alone must close
        // the gap.
        if (Overtakes(winner, value, rival, rivalPays ? value + kHonbaPoint * honba : 0)) {
            return QString::number(value) + (defending ? "以上の\n放銃をしない" : "以上の\nロン和了");
        }
    }
    return defending ? "ダブル役満以上の\n放銃をしない" : "ダブル役満目指して\nロン和了";
}

int Comeback::GetPointTablePoint(int target) const {
    for (const int base : pointTable) {
        // For a target of 10000 a non-dealer gets 12000, while a dealer gets 10700 from the 7100
        // entry.
        if (ValueFor(kUser, base) >= target) return ValueFor(kUser, base);
    }
    return target;
}

bool Comeback::CheckX_X2(int target, int& x, int& a) {
    struct Gap {
        int from, x, a;
    };
    constexpr Gap kGaps[] = {
        {1700, 400, 700}, {2300, 400, 800}, {4100, 800, 1600}, {7100, 1300, 2600}, {11900, 2000, 4000}};
    for (const Gap& gap : kGaps) {
        // Each row covers two gaps, such as 1700 and 1800. For others `x` and `a` stay untouched.
        if (target != gap.from && target != gap.from + 100) continue;
        x = gap.x;
        a = gap.a;
        return true;
    }
    return false;
}

}  // namespace table
