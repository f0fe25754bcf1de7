#pragma once

#include "round/script/HandScript.h"

/// Hands that end in the ways that the result dialogs must show. The user deals.
namespace FinishedHands {

/// Two han: a closed self-draw with a dragon triplet.
inline game::HandScript SmallWin() {
    return {.hands = {"123m456p78s555z22z"}, .moves = "+1z - .3 +9s tsumo"};
}

/// Six yaku, dora of every sort, a deposit and counter sticks.
inline game::HandScript LongWin() {
    return {.hands = {"1122334450667p"},
            .moves = "+9m riichi - .3 +7p tsumo",
            .dora = "1p",
            .ura = "6p",
            .honba = 2,
            .kyotakuPoint = 1000,
            .points = {25000, 25000, 25000, 24000}};
}

/// A closed kan, an added kan and a chi, won on the replacement tile.
inline game::HandScript MeldedWin() {
    return {.hands = {"1111m229p34s5777z"},
            .moves = "+8p ankan:1m +9s - | +2p - pon0 -9p | .2 +2s - chi:34s -8p | .3 +2p kakan:2p +5z tsumo",
            .dora = "6z6z8s"};
}

inline game::HandScript ThirteenOrphans() {
    return {.hands = {"19m19p19s1234567z"}, .moves = "+2m - .3 +1m tsumo"};
}

inline game::HandScript TripleRon() {
    return {.hands = {"", "234m234p88p23456s", "22345m345p56678s", "456m22678p34568s"},
            .moves = "+7s - ron ron ron",
            .honba = 1,
            .houseRules = {{rules::SettingType::Daburon, rules::kRuleOn}}};
}

/// The wall runs out with the user alone in tenpai.
inline game::HandScript Draw() {
    return {.hands = {"123m456p789s1122z"}, .moves = "..."};
}

/// Makes a hand the fourth of the East round.
inline game::HandScript LastHand(game::HandScript script) {
    script.kyoku = 4;
    return script;
}

}  // namespace FinishedHands
