#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "round/ai/AIParameters.h"
#include "rules/table/TableView.h"
#include "scene/Routine.h"

/// The thinking of the computer seats. Each routine works on its own snapshot of the table, spreads its work over
/// frames and ends by handing its result to `finish`, when one is given.
namespace game::MahjongAI {

/// The form that a seat builds its hand toward.
enum class HoraTargetMode { mentsu4, kokushimuso, chitoitsu };

struct DahaiThinkResult {
    rules::IHai hai;
    /// Higher is a better discard.
    float point = 0;
    /// The mean points of the draws that would win; 0 for a further copy of a kind.
    float horaRate = 0;
    HoraTargetMode targetMode = HoraTargetMode::mentsu4;

    /// The entry with the most points, ties broken at random; none of an empty list.
    static std::optional<DahaiThinkResult> GetBest(std::span<const DahaiThinkResult> list);
    /// Negative when `a` is the better by a thousandth of a point or more, positive when `b` is.
    static int Sort(const DahaiThinkResult& a, const DahaiThinkResult& b);
};

using DahaiThinkResults = std::vector<DahaiThinkResult>;

/// The hands that a folding seat imagines, at every level.
inline constexpr int kFoldSimulations = 2500;

/// Whether to go on building the hand rather than fold.
constexpr bool IsStateHora(int nowShanten, int otherPlayerReachCount) {
    return otherPlayerReachCount == 0 || nowShanten <= (otherPlayerReachCount == 1 ? 1 : 0);
}

/// Values each discard from the seat's `teHai` and `last`, the drawn or offered tile, by looking one draw ahead. The
/// results are in hand order, without the fixed tiles.
scene::Routine DahaiThink(rules::TableView table, int seat, int nowShanten, std::optional<rules::IHai> last,
                          bool menzen, std::function<void(DahaiThinkResults)> finish);

/// The danger of each kind: how often it comes out as a wait when the other seats' hands are imagined `simulationMax`
/// times from the tiles that this seat cannot see.
scene::Routine MentsuModelGuess(rules::TableView table, int seat, int simulationMax,
                                std::function<void(const rules::IdCount&)> finish);

/// Chooses one of the offers on the tile `last`, which is not in the seat's `teHai`, or else `NakiPass`. `level` may be
/// null.
scene::Routine NakiSelect(rules::TableView table, int seat, const AIParameters* level,
                          std::vector<rules::NakiType> offers, rules::IHai last,
                          std::function<void(rules::NakiType)> finish);

/// Takes the group's tiles out of the counts if they are all there.
bool MentsuGetCheck(rules::IdCount& unOpenHaiCount, const rules::IMentsu& mentsu);

}  // namespace game::MahjongAI
