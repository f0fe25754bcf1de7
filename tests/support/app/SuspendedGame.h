#pragma once

#include "round/script/HandScript.h"
#include "round/suspend/RestartHalfwayData.h"
#include "store/saved/SaveData.h"

/// Saves a game as suspended in East 2 with one counter stick and the user second; of a tournament, given its id.
inline void SaveSuspendedGame(std::optional<int> eventId = std::nullopt) {
    const game::HandScript hand{.moves = ".6", .kyoku = 2, .honba = 1, .points = {26000, 30000, 24000, 20000}};
    const game::RestartHalfwayData game{.reproductionKyokuData = hand.ToRecord().GetStringFormat(),
                                        .getsureiMode = eventId.has_value(),
                                        .getsureikaiEventId = eventId.value_or(-1)};
    store::SaveData::RestartHalfwayData.Set(game.ConvertStrings());
}
