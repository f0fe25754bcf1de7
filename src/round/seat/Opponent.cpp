/*
 * Starts the seat's own choice of discard before handing over to the base's waiting routine, and
 * keeps the drawn tile's view beside the hand whenever the hand is opened or closed.
 */
#include "round/seat/Opponent.h"

#include <algorithm>

#include "scene/helpers/TransformExtensions.h"

namespace game {

scene::Routine Opponent::DaHaiSelect(DiscardCallback result, bool tsumoDraw, bool /*isReach*/) {
    DaHaiSelect();
    return PlayerBase::DaHaiSelect(std::move(result), tsumoDraw, false);
}

void Opponent::TeHaiOpen(bool open) {
    tiles::HaiBase& drawn = GetTsumoHai();
    if (!open) drawn.SetActive(false);
    TsumoHaiReposition();
    drawn.ignoreHaiColor = !open;
    if (drawn.Hai().IsValid()) drawn.TextureUpdate();
    PlayerBase::TeHaiOpen(open);
}

void Opponent::TsumoHaiReposition() {
    const auto& hand = TeHai().HaiList();
    if (hand.empty()) return;
    const auto* rightmost = std::ranges::max(hand, {}, [](const auto* view) { return view->LocalPosition().x(); });
    GetTsumoHai().SetLocalPosition(rightmost->LocalPosition());
    // With a horizontal scale of 2, the drawn tile lands 3 to the right of the rightmost one.
    scene::TransformExtensions::AddLocalPositionX(GetTsumoHai(), 1.5f * rightmost->Scale().x());
}

}  // namespace game
