#pragma once

#include <array>
#include <span>

#include "rules/shanten/MentsuCombination.h"
#include "rules/table/TableView.h"

/// What the computer likes in a hand, beside its nearness to a win.
namespace game::MahjongAI {

/// The small worth of keeping a tile: a thousandth for being red, for each dora of its kind and for each valued wind.
float GetHaiPoint(rules::IHai hai, const rules::TableView& table, int seat);

/// The promise of a set of tiles: a long suit, honours, simples, dora and valued winds. It does not depend on how they
/// are grouped, so the look-ahead adds and removes single tiles.
class Features {
public:
    Features(const rules::TableView& table, int seat);

    void Add(rules::IHai hai) { Change(hai, 1); }
    void Add(rules::HaiSpan tiles);
    void Add(rules::MentsuSpan groups);
    void Remove(rules::IHai hai) { Change(hai, -1); }
    float Value() const;

private:
    void Change(rules::IHai hai, int copies);

    /// What a plain tile of each kind adds.
    rules::IdCount worth_{};
    std::array<int, 5> countByType_{};
    int sum_ = 0;
};

/// The best `Features` among the readings of shanten `minS` or less; 0 when there is none.
float GetFeatureValue(const rules::TableView& table, int seat, std::span<const rules::MentsuCombination> combList,
                      int minS);

/// The best worth, among the same readings, of their melds and of the unseen tiles that their candidates can use.
float GetMentsuPoint(std::span<const rules::MentsuCombination> combList, const rules::IdCount& unOpenHaiCount,
                     int minS);

}  // namespace game::MahjongAI
