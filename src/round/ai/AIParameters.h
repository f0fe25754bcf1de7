#pragma once

#include <array>

namespace game {

/// One level of the computer player.
struct AIParameters {
    /// Shown as the seat's name.
    const char* name;
    int id;
    /// An attacking seat discards the candidate at a random rank from `dahaiBestValue` up to but not including
    /// `dahaiBadValue`; rank 0 is the best.
    int dahaiBestValue;
    int dahaiBadValue;
    /// A folding seat discards 0: its safest tile, 1: the safest of every other tile, 2: any tile.
    int kikenHaiSearch;
    /// The chance in percent that an offer is taken at random.
    int nakiNoize;
};

namespace AIParameterTable {

/// The house rules offer the first two.
inline constexpr std::array<AIParameters, 3> kLevels{{
    {"CPU Lv1", 0, 2, 3, 2, 1},
    {"CPU Lv2", 1, 0, 2, 1, 0},
    {"CPU Lv3", 2, 0, 0, 0, 0},
}};

constexpr const AIParameters& GetAIParaMeters(int level) {
    return kLevels.at(level);
}

}  // namespace AIParameterTable

}  // namespace game
