// The hands of the seven tutorials. Their lessons name these tiles and count these actions, so change both together.

#include <iostream>

#include "../Verbs.h"
#include "round/script/HandScript.h"

namespace hands {
namespace {

using game::HandScript;
using rules::Fan;
using enum rules::SettingType;

/// A hand of all kinds of tile, with a dora, that ripens slowly and wins by itself.
HandScript Basics() {
    return {.hands = {"237m156p3488s347z", "29m235778p1225s4z", "3466m133p2367s12z", "9m4489p13448s467z"},
            .moves = R"(+8m -4z | +6z - | +1m -6z | +8m -3z
                        +5s -2m | +8p -1z | +5p -7z | +9p -4z
                        +8m -2p | +5z -2z | +7s -4z | +7p -7z
                        +9m -3p | +3z - | +4s -1s | +2z -
                        +2z - | +3z - | +4z - | +1s -
                        +5m - | +1p -5z | +7p -7s | +4m -9p
                        +3m - | +3s -8p | +7m - | +5z -
                        +4p - | +1z - | +7z - | +9s -
                        +3p - | +5p -3m | +4m -9p | +6z -
                        +7z - | +8m - | +5z - | +2p -1p
                        +6s -5p | +1m - | +9s - | +3z -
                        +6p -1s | +5m -5p | +9s - | +1z -
                        +6p -2s | +7s -2s | +2p - | +6m -2p
                        +8s -6s | +6m -3s | +1p - | +5s tsumo)",
            .dora = "4p",
            .userFan = Fan::Pe};
}

/// Runs, a triplet and a pair that are easy to tell apart, and no yaku but the riichi.
HandScript Riichi() {
    return {.hands = {"12378m555p2399s3z", "2m23778p112s2357z", "469m136p13569s23z", "46m34489p4568s24z"},
            .moves = R"(+4z -7z | +3z -2z | +7z - | +1z -
                        +2m -2z | +5p -9m | +9p -2z | +4s riichi -3z
                        +4s -3z | +7m -9s | +1p -4z | +2p -
                        +9m - ron)",
            .dora = "6z",
            .ura = "1p",
            .userFan = Fan::Pe};
}

/// A pon from across, a chi and a kan whose dora is the pair; then the others call too.
HandScript Calls() {
    return {.hands = {"349m888p2267s377z", "268m22367p23s255z", "69m3457p2359s122z", "346m245p1456799s"},
            .moves = R"(+4z - | +1p -2m | +7z - | pon0 -3z
                        +3s -5z | +3p -1z | +5m - | chi:34m -9m
                        +8p - | kan0 +1p - | chi:23p -2z | pon2 -9s
                        +3m -1s | +7m - | chi:68m -5z | +2z -
                        +8m - | +1z - | +5m - | +8s -9m
                        +8m - | +8s tsumo)",
            .dora = "5z1s",
            .userFan = Fan::Ton};
}

/// The one of circles goes early, and comes back as half of a two-sided wait.
HandScript Furiten() {
    return {.hands = {"34578m1p56799s36z", "2m236778p112s235z", "469m13p234569s23z", "369m4458p1358s24z"},
            .moves = R"(+5z -2z | +6m -1p | +4z -2z | +7z -
                        +1m -4z | +3p -3z | +5p -3z | +9p -2z
                        +4s -5z | +2p riichi -6z | +4p - | +7m -3z
                        +1p -9m | +4p tsumo)",
            .dora = "1z",
            .ura = "7p",
            .userFan = Fan::Nan};
}

/// The riichi can discard the nine of circles or the four of bamboos, and only the latter leaves a flush.
HandScript BigHand() {
    return {.hands = {"11133355789p4s3z", "29m26788p223s236z", "4589m2p345679s23z", "358m3449p2569s24z"},
            .moves = R"(+5z -6z | +4z -2z | +7z - | +9p -3z
                        +1m -2z | +5p -3z | +1s -2z | +5p riichi -4s
                        +5s -3z | +6m -4z | +9m -4z | +2z -
                        +7m -5z | +7z - | +1z - | +7m -
                        +7m -2p | +5s -2p | +6p - ron)",
            .dora = "5z",
            .ura = "2m",
            .userFan = Fan::Pe};
}

/// The user and the seat across are ready when the wall runs out.
HandScript Draw() {
    return {.hands = {"1568m2379p458s15z", "3m3579p2236667s2z", "23789m456p1s1167z", "5688m456678p88s1z"},
            .moves = R"(+3z -2z | +7s - | +8p -1z | +7m -1z
                        +5m -3z | +4z -1s | +4z - | +4z -
                        +2p -9p | +2p - | +1p -8s | +9p -1m
                        +1m - | +3z - | +4m -8s | +2z -5z
                        +1s -3m | +3s - | +5s - | +3s -2z
                        +4m -7p | +7s -4z | +9s - | +9m -
                        +9m - | +5p - | +4z - | +6z -
                        +3s -5p | +5s - | +3p - | +1s -
                        +8p - | +4m -6z | +8s - | +4p -8s
                        +2s -2p | +7z - | +2m - | +3z -
                        +5m -3p | +5s - | +9s - | +7z -
                        +9p -4m | +2s - | +2z - | +2m -
                        +7p - | +9s -7z | +5z - | +1m -
                        +6m - | +3m - | +1s - | +5z -
                        +4s -5m | +7m - | +6z - | +9s -
                        +1p - | +4p - | +1m - | +1p -
                        +4s -5m | +4s - | +7z - | +6p -8m
                        +2p - | +6s -)",
            .dora = "3m",
            .userFan = Fan::Pe};
}

/// The user chases an early riichi, and wins with the same run in all three suits.
HandScript Showpiece() {
    return {.hands = {"3489m1357p49s125z", "2m2468p1225667s1z", "567m2299p1678s34z", "3467m45567p589s2z"},
            .moves = R"(+3m -2z | +5s -1z | +3m -1z | +3s -3z
                        +3p -5s | +4z - | +8p -2p | +7z -
                        +7m -9s | +8m -9s | +4m -4p | +6z -
                        +1p -8s | +6z -2z | +9s - | +2p riichi -4z
                        +7p -1p | +4p -6z | +3s -6p | +9p -
                        +8s - | +1m -5z | +1s -2m | +5s -
                        +1m - | +9m -1m | +5p - | +6s -
                        +3z - | +1s - | +6p -3m | +8p -
                        +9m -3m | +5m -9m | +3z - | +1p -
                        +9s - | +3z - | +8s -4m | +7z -
                        +4z - | +8p -9m | +2s -6p | +4m -
                        +7z - | +2z - | +1m - | +5z -
                        +2s -9m | +7z - | +4z - | +5m -
                        +7s - | +3s riichi -1p | +2m - | +4s -
                        +6m -3m | +1z - | +8m - | +6p - ron)",
            .dora = "7m",
            .ura = "5z",
            .userFan = Fan::Nan};
}

using HouseRules = std::vector<std::pair<rules::SettingType, int>>;

const HouseRules kStandardRules = {{DefaultHavePoint, 27000}, {Kuikae, 1}};
const HouseRules kLessonRules = {{DefaultHavePoint, 29000}, {Kuitan, 0}, {Daburon, 1}};

void Print(HandScript script, const HouseRules& rules) {
    script.houseRules = {{ShibariEncho, 30000}, {AgariDome, 1}, {Uma, 5}, {Akadora, 0}};
    script.houseRules.insert(script.houseRules.end(), rules.begin(), rules.end());
    script.points.fill(rules.front().second);
    std::cout << script.ToRecord().GetStringFormat().toStdString() << '\n';
}

}  // namespace

int Tutorials() {
    Print(Basics(), kStandardRules);
    for (const auto hand : {Riichi, Calls, Furiten, BigHand, Draw}) Print(hand(), kLessonRules);
    Print(Showpiece(), kStandardRules);
    return 0;
}

}  // namespace hands
