#pragma once

#include "rules/table/TableView.h"
#include "rules/wait/MachiInfo.h"

namespace rules {

/// `Tsumo` includes the draw after a kan, `Ron` a robbed kan.
enum class AgariType { Tsumo, Ron };

/// The circumstances of a win: who claims it, how, and at which table.
struct Agari {
    const TableView& table;
    int seat;
    AgariType agariType;
    /// Whether the hand counts as closed.
    bool menzen;
    /// The computer's look-ahead, which uses the pruned cut and sees no ura dora.
    bool simulation = false;

    const SeatView& Player() const { return table.seats.at(seat); }
    bool IsTsumo() const { return agariType == AgariType::Tsumo; }
    bool IsRon() const { return agariType == AgariType::Ron; }
};

/// What a yaku is judged on: one reading of the winning hand, with its waits.
struct YakuCase {
    const Agari& agari;
    const MentsuComp& comp;
    const MachiInfoSet& machiInfoSet;

    bool IsOn(SettingType rule) const { return agari.table.settings.IsOn(rule); }
};

}  // namespace rules
