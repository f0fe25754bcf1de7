/*
 * Folds a hand's notes into its action list for saving, and takes them out again on reading.
 * `ToText` works on a copy, so the live record never holds a note, and `Read` undoes its steps so
 * that positions count real actions only.
 */
#include "round/suspend/SuspendedHand.h"

#include <algorithm>
#include <ranges>

namespace game {
namespace {

using Type = ReproductionActionType;

// The event id is left out, since -1 is a valid value for it.
bool CountersArePossible(const RestartHalfwayData& game) {
    constexpr int kMostHands = 10'000;
    const auto counters = {game.renchanOyaCount, game.getsureiKaiHora, game.getsureiKaiHoju, game.getsureiKaiReach,
                           game.kyokuBattleCount};
    return std::ranges::all_of(counters, [](int count) { return count >= 0 && count <= kMostHands; });
}

}  // namespace

QString SuspendedHand::ToText() const {
    ReproductionKyokuData noted = record;
    auto& actions = noted.recordReproductionList;
    // Going backwards keeps the earlier positions valid: for notes at 3 and 5, the insertion at 5
    // comes first, and the one at 3 then pushes that pass to index 6.
    for (const auto& [position, seat, originalID] : notes.declinedRons | std::views::reverse) {
        actions.insert(actions.begin() + position, {seat, Type::NakiPass, {originalID}});
    }
    if (notes.booked) actions.push_back({0, Type::NakiPass});
    if (notes.agariDome) actions.push_back({0, *notes.agariDome ? Type::AgaridomeYes : Type::AgaridomeNo});
    return noted.GetStringFormat();
}

std::optional<SuspendedHand> SuspendedHand::Read(const RestartHalfwayData& game) {
    SuspendedHand hand;
    if (!CountersArePossible(game) || hand.record.Load(game.reproductionKyokuData) != 0) return std::nullopt;

    auto& actions = hand.record.recordReproductionList;
    for (ReproductionAction& action : std::exchange(actions, {})) {
        const auto& [seat, type, tiles] = action;
        if (type == Type::AgaridomeYes || type == Type::AgaridomeNo) {
            hand.notes.agariDome = type == Type::AgaridomeYes;
        } else if (type != Type::NakiPass) {
            actions.push_back(std::move(action));
        } else if (tiles.empty()) {
            hand.notes.booked = true;
        } else {
            // The list holds only the real actions so far, so passes at indices 3 and 6 read back
            // as positions 3 and 5.
            hand.notes.declinedRons.push_back({static_cast<int>(actions.size()), seat, tiles.front()});
        }
    }
    return hand;
}

}  // namespace game
