#pragma once

#include <array>
#include <span>

#include "round/Roles.h"

/// Who pays whom: the arithmetic of every settlement, by seat index and apart from any table.
namespace game {

/// What a riichi costs.
inline constexpr int kReachStick = 1000;
/// What each counter stick adds to a win.
inline constexpr int kHonbaPoint = 300;

using SeatFlags = std::array<bool, rules::kSeatCount>;

struct WinPayments {
    /// Everything included.
    SeatPoints pointChenge = {};
    /// The parts of it that are counter sticks and deposit.
    SeatPoints tsumibouPlus = {};
    SeatPoints kyotakuPlus = {};
};

struct Winner {
    int seat = 0;
    /// The hand's value, as one seat would pay it.
    int point = 0;
};

struct Sticks {
    int honba = 0;
    int kyotakuPoint = 0;
};

/// Each share is rounded up by itself, so the winner may get a little more than the hand's value.
WinPayments PayTsumo(Winner winner, int dealer, Sticks sticks);
/// The first winner takes all the sticks.
WinPayments PayRon(std::span<const Winner> winners, int discarder, Sticks sticks);
/// 3000 points go from the noten seats to the tenpai seats.
SeatPoints PayNoten(const SeatFlags& tenpai);
SeatPoints PayNagashiMangan(const SeatFlags& nagashi, int dealer);

/// The placement bonus by rank, for the rule's value (5 gives +10000, +5000, -5000, -10000).
SeatPoints UmaPoints(int uma);
/// The settlement in thousands, by rank. The first place takes what makes the four add up to nothing.
SeatPoints SeisanPoints(const SeatPoints& pointsByRank, const SeatPoints& umaPoint);

}  // namespace game
