#pragma once

#include "app/screens/GameScreen.h"
#include "round/script/HandScript.h"

/// Hands that bring each of the user's choices about, and the few moves that tests at the table share.
namespace stories {

/// Ready on east and south from the start; the second draw wins.
inline const game::HandScript kReady{.hands = {"123m456p789s1122z"}, .moves = "+9m - . . . +1z tsumo", .dora = "3p"};
inline const game::HandScript kRiichi{
    .hands = {"123m456p789s1122z"}, .moves = "+9m riichi - . . . +1z tsumo", .dora = "3p", .ura = "8s"};
/// The next seat deals into the user's hand, and with `kDoubleRon` into the opposite one too.
inline const game::HandScript kRon{.hands = {"123m456p789s1122z"}, .moves = "+9m - +1z - ron"};
inline const game::HandScript kDoubleRon{.hands = {"123m456p789s1122z", "", "234m345p567s1555z"},
                                         .moves = "+9m - +1z - ron ron",
                                         .houseRules = {{rules::SettingType::Daburon, 1}}};
/// The five of characters can be called into three runs.
inline const game::HandScript kChi{.hands = {"34678m11p259s135z"}, .moves = "+9p - . . +5m - chi:46m -1z . . . +"};
/// A closed kan, an open one, a pon and an added kan, whose replacement tile wins.
inline const game::HandScript kKans{
    .hands = {"1111m222p335679s"},
    .moves = "+1z ankan:1m +2z - +2p - kan0 +3z - +3s - pon0 -1z . . . +3s kakan:3s +9s tsumo"};
/// Thirteen waits, or nine terminals.
inline const game::HandScript kOrphans{.hands = {"19m19p19s1234567z"},
                                       .moves = "+5m - . . . +",
                                       .houseRules = {{rules::SettingType::Ryukyoku_KyushuKyuhai, 1}}};
/// The next seat declares riichi, and everybody discards a one of characters.
inline const game::HandScript kDanger{.hands = {"1258m258p258s123z", "234m234p234s6677z"},
                                      .moves = "+9m - +1m riichi - +1m - +1m - +9s"};

/// Starts a live game whose first hand goes as written while the user plays along. `Game` is still to be opened.
inline void Stage(const game::HandScript& script) {
    game::MahjongManager::InitializeStagedHand(script.ToRecord());
}

/// The same for a replay of it.
inline void StageReplay(const game::HandScript& script, bool tutorial = false) {
    const game::ReproductionKyokuData record = game::ReproductionManager::Data() = script.ToRecord();
    tutorial ? game::MahjongManager::InitializeTutorialMode(record)
             : game::MahjongManager::InitializeReproductionPlayMode(record);
    game::ReproductionManager::SetMode(game::ReproductionManageType::Play);
}

/// The last of the user's tiles that is written so, such as "5m". Throws when there is none.
tiles::Hai2D& Held(const table::Player& player, std::string_view text);

}  // namespace stories
