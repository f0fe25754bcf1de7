/*
 * Computes each settlement as an array of point changes by seat, without touching the game state.
 * Shares of a hand and counter sticks move through Transfer, which takes from one seat what it
 * gives to another, so they add up to zero; the deposit is added on top, because it was paid in
 * earlier. The win functions also keep sticks and deposit apart from the total, so that the
 * results can show them separately.
 */
#include "round/result/Payments.h"

#include <algorithm>

#include "rules/score/TensuInfo.h"

namespace game {
namespace {

using rules::kSeatCount;

constexpr int kNotenPoint = 3000;
constexpr int kChildMangan = 8000;
constexpr int kDealerMangan = 12000;
constexpr int kSettlementBase = 30000;

// With from and to the same seat the two steps cancel out, so loops over all seats needn't skip
// the winner.
void Transfer(SeatPoints& points, int from, int to, int amount) {
    points[from] -= amount;
    points[to] += amount;
}

/// The dealer collects a third from everyone; a child collects half from the dealer and a quarter from the others.
void CollectFromAll(SeatPoints& points, Winner winner, int dealer) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A child's 7700 costs the dealer 7700 / 2 = 3850, rounded to 3900, and the other children
        // 7700 / 4 = 1925, rounded to 2000 each.
        const int shares = winner.seat == dealer ? 3 : seat == dealer ? 2 : 4;
        Transfer(points, seat, winner.seat, rules::MahjongUtil::UpperCut(winner.point / shares, 100));
    }
}

void TakeDeposit(WinPayments& payments, int seat, int kyotakuPoint) {
    payments.kyotakuPlus[seat] = kyotakuPoint;
    payments.pointChenge[seat] += kyotakuPoint;
}

}  // namespace

WinPayments PayTsumo(Winner winner, int dealer, Sticks sticks) {
    WinPayments payments;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Each counter stick costs every other seat 100. With two, the three payers lose 200 each
        // and the winner gains 600.
        Transfer(payments.tsumibouPlus, seat, winner.seat, sticks.honba * kHonbaPoint / 3);
    }
    // The total starts as a copy of the stick payments and the hand's shares are added to the
    // copy, so tsumibouPlus keeps the sticks alone.
    payments.pointChenge = payments.tsumibouPlus;
    CollectFromAll(payments.pointChenge, winner, dealer);
    TakeDeposit(payments, winner.seat, sticks.kyotakuPoint);
    return payments;
}

WinPayments PayRon(std::span<const Winner> winners, int discarder, Sticks sticks) {
    WinPayments payments;
    for (const Winner winner : winners) Transfer(payments.pointChenge, discarder, winner.seat, winner.point);
    // There must be at least one winner, and their order matters: the first in the list gets the
    // sticks.
    const int first = winners.front().seat;
    payments.tsumibouPlus[first] = sticks.honba * kHonbaPoint;
    Transfer(payments.pointChenge, discarder, first, payments.tsumibouPlus[first]);
    TakeDeposit(payments, first, sticks.kyotakuPoint);
    return payments;
}

SeatPoints PayNoten(const SeatFlags& tenpai) {
    SeatPoints change = {};
    const int count = static_cast<int>(std::ranges::count(tenpai, true));
    if (count == 0 || count == kSeatCount) return change;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // One tenpai seat gets 3000 and the others pay 1000 each; two get 1500 each; three get
        // 1000 each from the one who pays 3000. The early return above rules out a division by
        // zero.
        change[seat] = tenpai[seat] ? kNotenPoint / count : -kNotenPoint / (kSeatCount - count);
    }
    return change;
}

SeatPoints PayNagashiMangan(const SeatFlags& nagashi, int dealer) {
    SeatPoints change = {};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Several seats may qualify, and their payments add up in the same array.
        if (nagashi[seat]) CollectFromAll(change, {seat, seat == dealer ? kDealerMangan : kChildMangan}, dealer);
    }
    return change;
}

SeatPoints UmaPoints(int uma) {
    return {2000 * uma, 1000 * uma, -1000 * uma, -2000 * uma};
}

SeatPoints SeisanPoints(const SeatPoints& pointsByRank, const SeatPoints& umaPoint) {
    SeatPoints seisan = {};
    for (int rank = 1; rank < kSeatCount; ++rank) {
        // The division drops the remainder toward zero, and the first place absorbs the
        // difference. Totals of 45000, 30000, 15000 and 10000 with a bonus value of 5 give 5, -20
        // and -30 for the lower ranks, which leaves 45 for the first.
        seisan[rank] = (pointsByRank[rank] + umaPoint[rank] - kSettlementBase) / 1000;
        seisan[0] -= seisan[rank];
    }
    return seisan;
}

}  // namespace game
