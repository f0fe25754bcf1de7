#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "round/record/ReproductionKyokuData.h"

namespace game {

/// A hand written down by a person, from which the wall and the hand record are worked out. Tiles are in the text form
/// of rules/tile/HaiText.h; whatever is left unsaid is filled with tiles that disturb the story as little as possible.
///
///     HandScript{.hands = {"123m456p789s1122z"}, .moves = "+9m riichi - . +1z - ron"}.ToRecord()
///
/// `moves` starts with the dealer's first draw and follows the turn by itself:
///
/// | move            | meaning                                                                    |
/// |-----------------|----------------------------------------------------------------------------|
/// | `+5m`, `+`      | the next seat (after a kan, the same seat) draws that tile, or some tile   |
/// | `-5m`, `-`      | the seat on turn discards that tile, or the drawn one (after a call, any)  |
/// | `.`, `.12`      | one or twelve turns in which the drawn tile is discarded                   |
/// | `...`           | such turns until the wall is empty; `...3` leaves three tiles              |
/// | `riichi`        | the discard that follows declares riichi                                   |
/// | `chi:34m`       | the next seat calls the discard with these two tiles                       |
/// | `pon2`, `kan2`  | seat 2 calls the discard; `pon2:05p` says with which tiles                 |
/// | `ankan:1m`      | a closed kan of that kind; `kakan:1m` adds to a pon                        |
/// | `tsumo`, `kyushu` | the seat on turn wins, or declares nine terminals                        |
/// | `ron`           | the first seat that can wins on the last tile; repeat it for more winners  |
///
/// A `|` between moves is ignored. Whether the rules allow a move shows only when the record is played.
struct HandScript {
    /// By seat, the user first.
    std::array<std::string, rules::kSeatCount> hands = {};
    std::string moves = {};
    /// The indicators in the order revealed. Those left out point to no tile of the story, if the wall has any such.
    std::string dora = {};
    std::string ura = {};

    rules::Fan userFan = rules::Fan::Ton;
    rules::Fan ba = rules::Fan::Ton;
    int kyoku = 1;
    int honba = 0;
    int kyotakuPoint = 0;
    int extraLastBa = 0;
    std::array<int, rules::kSeatCount> points = {25000, 25000, 25000, 25000};
    /// Changes to the plain rules: East only, open tanyao, ura dora, red fives, a noten dealer passes, all else off.
    std::vector<std::pair<rules::SettingType, int>> houseRules = {};

    /// Throws `std::invalid_argument`, naming the move, when the tiles cannot do what is written.
    ReproductionKyokuData ToRecord() const;
};

}  // namespace game
