#pragma once

#include "VideoPlan.h"
#include "round/record/ReproductionKyokuData.h"

namespace hands {

/// The seat that is dealt a pair of the winning tile when a kan is to be robbed.
inline constexpr int kRobbedSeat = 2;

/// A record without actions, in which the user starts a few tiles short of the plan and the others with whatever
/// comes. The tiles that the plan still needs lie at the end of the live wall, the winning tile last.
game::ReproductionKyokuData Deal(const VideoPlan& plan);

/// Moves the tiles that were drawn to the front of the wall, so that it reads as if nobody had picked them.
void PutWallInDrawOrder(game::ReproductionKyokuData& record);

}  // namespace hands
