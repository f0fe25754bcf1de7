#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/meld/Mentsu.h"
#include "rules/table/PlayLog.h"
#include "rules/table/SettingType.h"

namespace rules {

/// What the rules read of one seat.
struct SeatView {
    Fan fan = Fan::Ton;
    std::string playerName;
    int point = 0;
    /// Draws, chis and pons so far in this hand.
    int turnCount = 0;
    bool reach = false;
    /// The seat let a winning tile pass since its last turn.
    bool doujunFuritenFlag = false;

    /// The concealed tiles, without the drawn one.
    HaiList teHai;
    /// The drawn tile, while it is shown.
    std::optional<IHai> tsumo;
    MentsuList furoList;
    /// The pond, without the tiles called away.
    HaiList kawa;
    /// Every discard, with those called away.
    HaiList daHaiAllList;
    /// What the others discarded since this seat's riichi.
    HaiList genbutsuHai;

    bool IsDealer() const { return fan == Fan::Ton; }
    bool IsMenzen() const { return rules::IsMenzen(furoList); }
    /// The concealed tiles, then the drawn one.
    HaiList GetAllTeHai() const;
};

/// All that the rules know of a running table: a snapshot that the round engine takes and nothing here changes. It owns
/// its contents, so a routine may keep it over frames and a test may simply fill one in. Seats are named by index.
struct TableView {
    RuleValues settings;
    Fan Ba = Fan::Ton;
    int Honba = 0;
    /// Tiles left in the live wall; a hand starts with 70.
    int Turn = 70;
    /// The dealer's wins in a row before this hand.
    int RenchanOyaCount = 0;
    /// The game's last hand.
    bool isOras = false;

    /// A replay, as opposed to a live or a resumed hand.
    bool isReplay = false;
    /// The han under which a replay was published; 0 is a single yakuman.
    std::optional<int> publishedHan;

    std::array<SeatView, kSeatCount> seats;
    int currentPlayer = 0;
    std::vector<PlayLog> playLog;

    /// The tiles not drawn yet, the dead wall included.
    HaiList yama;
    HaiList doraHyoujiHaiList;
    /// The dora and the ura dora themselves, in the order shown. There is no ura dora while that rule is off.
    HaiList doraHaiList;
    HaiList uraDoraHai;

    /// The developer's log, when there is one. It hears why a ron is furiten and, in `debugMode`, every reading scored.
    std::function<void(const std::string&)> debugLog;
    bool debugMode = false;

    /// Whether the seat holds its first draw and nobody has called.
    bool IsFirstDraw(int seat) const;
};

}  // namespace rules
