#pragma once

#include <span>

#include "round/Roles.h"

/// What each kind of result adds to the user's statistics. For live play only. `change` is the user's point change with
/// the sticks included, and `turn` the hand's turn count.
namespace game::Statistics {

void CountUserWin(const PlayerBase& user, int change, int turn);
void CountOtherTsumo(const PlayerBase& user, int change, int turn);
/// A ron in which the user had no part.
void CountOtherRon();
void CountDealIn(const PlayerBase& user, std::span<PlayerBase* const> winners, int change, int turn);
void CountDraw(const PlayerBase& user, bool tenpai, bool nagashiMangan);
/// The dealer stays after a draw; `honba` has been raised already.
void CountDealerStays(int honba);

/// Every hand, however it ended.
void CountHand(const PlayerBase& user, bool declaredReachFirst);
void CountGame(int lastBa, int rank, int seisanPoint);

/// The entry booked a fourth place in advance, which these put right. `totalTensu` is what the event adds up.
void CountGetsureiKai(int eventId, const EventResult& result, int totalTensu);
void CountDaily(int eventId, const EventResult& result, int totalTensu);

}  // namespace game::Statistics
