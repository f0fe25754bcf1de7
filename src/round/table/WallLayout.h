#pragma once

/// The shuffled wall is one list. Its first 52 tiles are the start hands in seat order, whatever the winds; every draw,
/// a kan's replacement too, takes the next tile from the front. The last 14 are the dead wall: counted from the end,
/// five dora indicators, then the five ura indicators beneath them. Hand records rely on this layout.
namespace game {

inline constexpr int kTeHaiCount = 13;
inline constexpr int kWanPai = 14;
inline constexpr int kDoraMax = 5;

}  // namespace game
