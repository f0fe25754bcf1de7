#pragma once

#include "round/seat/PlayerBase.h"

namespace game {

/// A seat as the user sees the other three: standing tiles whose faces stay blank until the hand is opened.
class Opponent : public PlayerBase {
public:
    Opponent(MahjongManager& table, int index) : PlayerBase(table, index, false) {}

    using PlayerBase::DaHaiSelect;
    scene::Routine DaHaiSelect(DiscardCallback result, bool tsumoDraw, bool isReach) override;
    void TeHaiOpen(bool open) override;

protected:
    /// Puts the drawn tile half a tile to the right of the hand.
    void TsumoHaiReposition();
};

}  // namespace game
