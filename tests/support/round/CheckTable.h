#pragma once

#include <gtest/gtest.h>

#include "round/table/MahjongManager.h"

/// What must hold at any table between two frames in which a seat holds a freshly drawn tile: every tile is somewhere
/// exactly once, every seat has its 13, and the points and the deposit add up to `pointTotal`. Tiles are told apart by
/// kind and colour, since a hand gives up the first equal copy and not the very one discarded.
testing::AssertionResult CheckTable(const game::MahjongManager& table, int pointTotal);

/// The latest event of the hand is a draw, and the seat has not acted on it yet.
bool HasJustDrawn(const game::MahjongManager& table);

/// The seats' points and the deposit.
int PointTotal(const game::MahjongManager& table);
