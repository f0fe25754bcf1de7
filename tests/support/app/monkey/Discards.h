#pragma once

#include "table/seat/Player.h"

/// The tile that leaves the user's hand closest to ready, or null when none may go. Random discards would never reach
/// a riichi or a win.
tiles::Hai2D* SoundDiscard(const table::Player& user);
