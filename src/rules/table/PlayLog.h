#pragma once

#include <string>

#include "rules/meld/NakiType.h"
#include "rules/tile/Hai.h"

namespace rules {

/// `Chi` to `Ron` have the values of their `NakiType`.
enum class PlayLogType {
    Tsumo = -1,
    Dahai,
    Chi,
    Pon,
    AnKan,
    DaiMinKan,
    KaKan,
    Reach,
    TsumoAgari,
    Ron,
    /// The seat declined a ron.
    RonCancel,
    /// The tile completed the hand of a seat in riichi, but the win was refused.
    RonReachImpossible,
};

constexpr PlayLogType ToPlayLogType(NakiType type) {
    return static_cast<PlayLogType>(type);
}

/// One event of a hand.
struct PlayLog {
    PlayLogType playLogType = PlayLogType::Tsumo;
    IHai hai;
    /// The seat's index at the table.
    int player = 0;

    constexpr bool Is(PlayLogType type, int seat) const { return playLogType == type && player == seat; }
    /// A chi, a pon or any kan.
    constexpr bool IsCall() const { return playLogType >= PlayLogType::Chi && playLogType <= PlayLogType::KaKan; }
    constexpr bool IsKan() const { return playLogType >= PlayLogType::AnKan && playLogType <= PlayLogType::KaKan; }
    /// A winning tile that the seat let pass, by choice or not.
    constexpr bool IsMissedRon() const { return playLogType >= PlayLogType::RonCancel; }

    /// "東家 打牌 M1\n", given the wind of the entry's seat.
    std::string Print(Fan fan) const;

    constexpr bool operator==(const PlayLog&) const = default;
};

}  // namespace rules
