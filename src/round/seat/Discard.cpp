// The seat's side of a discard, from the confirmed tile to the pond.

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "store/saved/SaveData.h"

namespace game {

using rules::IHai;

scene::Routine PlayerBase::DaHaiSelect(DiscardCallback result, bool tsumoDraw, bool /*isReach*/) {
    while (_idle || !_daHai || mahjongManager.IsEnding()) co_await scene::NextFrame();
    _idle = true;
    mahjongManager.SetCover(true);
    // A value from here on: the views that showed this tile are destroyed or reused.
    IHai hai = _daHai->Clone();

    if (thisTurnReach) {
        Record(ReproductionActionType::Reach, {});
        co_await mahjongManager.ReachEffect(*this, hai);
    }
    const bool isDrawn = tsumoDraw && hai.IsSame(GetTsumoHai().Hai());
    hai.SetIsTsumoGiri(isDrawn && (thisTurnReach || !_reach));
    hai.SetIsSengen(LiesSideways());
    daHaiAllList.push_back(hai);
    Record(ReproductionActionType::Dahai, {&hai, 1});

    co_await MoveToPond(hai, isDrawn);
    if (!isDrawn) {
        TeHai().RemoveHai(hai);
        if (tsumoDraw) AddTsumoHai();
        GetTsumoHai().SetActive(false);
        TeHaiSort();
    }

    if (thisTurnReach) {
        mahjongManager.PlayHandSound(store::Sound::Name::reach3);
    } else {
        // The user hears the tile that they chose apart from those of the others.
        mahjongManager.PlayTileSound(human_ ? store::Sound::Name::decide3 : store::Sound::Name::putout2);
    }
    daHaiRestriction.clear();
    if (thisTurnReach || !_reach) SetHandFixed(_reach);
    _daHai.reset();
    mahjongManager.SetCover(false);
    result(*this, hai);
}

// When the declaring tile has been called out of the pond, the next discard marks the riichi in its place.
bool PlayerBase::LiesSideways() const {
    if (thisTurnReach) return true;
    return _reach && !store::SaveData::NakiHaiStayKawa() && std::ranges::none_of(Kawa().GetHaiList(), &IHai::IsSengen);
}

scene::Routine PlayerBase::MoveToPond(IHai hai, bool isDrawn) {
    tiles::HaiBase& pondTile = *Kawa().SetHai(hai, hai.IsSengen());
    if (isDrawn) {
        const QVector3D start = GetTsumoHai().FlightStart();
        GetTsumoHai().SetActive(false);
        co_await Fly(pondTile, start);
        co_return;
    }
    const auto& hand = TeHai().HaiList();
    const auto found = std::ranges::find(hand, hai.OriginalID(), &tiles::HaiBase::OriginalID);
    if (found == hand.end()) co_return;
    tiles::HaiBase& leaving = **found;
    const QVector3D start = leaving.FlightStart();
    TehaiRemoveEffectStart(leaving);
    co_await Fly(pondTile, start);
    TehaiRemoveEffectFinish(leaving);
}

scene::Routine PlayerBase::Fly(tiles::HaiBase& pondTile, QVector3D start) {
    const QVector3D to = pondTile.LocalPosition();
    pondTile.SetPosition(start);
    const QVector3D from = pondTile.LocalPosition();
    const double duration = mahjongManager.dahaiAnimationTimeLerp;
    for (double elapsed = 0; elapsed < duration;) {
        elapsed += scene::Time().delta;
        pondTile.SetFlying(elapsed < duration);
        pondTile.SetLocalPosition(from + (to - from) * static_cast<float>(std::min(elapsed / duration, 1.0)));
        co_await scene::NextFrame();
    }
    pondTile.SetLocalPosition(to);
}

void PlayerBase::SetHandFixed(bool fixed) {
    for (tiles::HaiBase* view : TeHai().HaiList()) view->SetIsFixed(fixed);
    TeHaiFixedPrintUpdate();
}

}  // namespace game
