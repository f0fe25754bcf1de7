#pragma once

#include <span>
#include <vector>

#include "rules/meld/NakiType.h"
#include "rules/tile/Hai.h"
#include "rules/yaku/YakuName.h"

namespace hands {

/// Where the winning tile comes from.
enum class Finish { Ron, Tsumo, Rinshan, Haitei, Houtei, Chankan };

/// What one yaku video is to show.
struct VideoPlan {
    /// The video's number, and the seed that it is made from.
    int id;
    /// These and no others.
    std::vector<rules::YakuName> yaku;
    int han;
    int point;

    /// "東3 1 南" is the third hand of the East round with one counter stick, played from the South seat.
    const char* situation;
    /// The ready hand: its concealed tiles, then its melds in the order made, each with the called tile first.
    const char* hand;
    const char* winningTile;
    Finish finish;
    const char* uploadTime;
    /// The first indicator, for a hand that is to hold dora.
    const char* indicator = "";

    bool Has(rules::YakuName name) const { return std::ranges::count(yaku, name) > 0; }
    bool EndsOnLastTile() const { return finish == Finish::Haitei || finish == Finish::Houtei; }
};

std::span<const VideoPlan> VideoPlans();

/// A plan's hand as tiles, which stand for their kinds.
struct Goal {
    struct Call {
        rules::NakiType type;
        rules::HaiList tiles;

        bool TakesDiscard() const { return type != rules::NakiType::AnKan; }
        /// Those that come out of the hand.
        rules::HaiSpan OwnTiles() const { return rules::HaiSpan(tiles).subspan(TakesDiscard()); }
    };

    explicit Goal(const VideoPlan& plan);

    /// What the hand must hold or draw while so many of the calls have been made.
    rules::HaiList OwnTiles(std::size_t callsMade) const;
    /// The tiles of the winning hand.
    rules::HaiList AllTiles() const;

    rules::HaiList concealed;
    std::vector<Call> calls;
    rules::IHai winningTile;
};

/// How near a tile lies to those of a hand: 0 when it could join none of them.
int Closeness(rules::HaiSpan hand, rules::IHai hai);

}  // namespace hands
