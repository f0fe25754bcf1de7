/*
 * Turns touches, or the record, into the tile to discard. A touch lifts a tile and stores it in
 * _daHai, a second tap in time confirms it, and the plain DaHaiSelect clears _idle if that tile is
 * in the hand. The routine of the same name opens the turn by asking the user, by taking the drawn
 * tile in riichi or by following the record; it then awaits the base routine and clears the turn's
 * state. In a lesson, recordedDiscard_ narrows the choice to one tile.
 */
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "table/seat/Player.h"

namespace table {

using game::MahjongManager;
using game::ReproductionManager;

bool Player::TakesTouch() const {
    if (!_idle || mahjongManager.cover->IsActive() || mentsuSelectManager->IsActive()) return false;
    // While recording, tiles respond even before a discard is asked for, so one can be lifted
    // ahead; the double tap still needs the question to be open.
    return AskedToDiscard() || (ReproductionManager::IsRecord() && !mahjongManager.IsEnding());
}

void Player::SetDahai(tiles::Hai2D* hai) {
    if (hai->IsFixed() || (recordedDiscard_ && !rules::IHaiExtentions::Equal(hai->Hai(), *recordedDiscard_))) return;
    for (tiles::HaiBase* view : GetAllTeHaiBase()) {
        if (view != hai) static_cast<tiles::Hai2D*>(view)->ResetDaHai();
    }
    if (!hai->Selected()) hai->SetDaHai();
    _daHai = hai->Hai();
}

void Player::ResetDaHai() {
    static_cast<tiles::TeHai2D&>(TeHai()).ResetDaHai();
    DrawnView().ResetDaHai();
}

void Player::SelectionUpdate() {
    const std::vector<tiles::Hai2D*> shown = ShownTiles();
    // The search runs from the right, so a drawn tile that is not fixed is preferred. If all are
    // fixed, _daHai stays as it was.
    const auto last = std::find_if(shown.rbegin(), shown.rend(), std::not_fn(&tiles::Hai2D::IsFixed));
    if (last != shown.rend()) SetDahai(*last);
}

void Player::OnPointerEnterTehai(tiles::Hai2D* hai) {
    // After the declaring turn, riichi leaves no choice of discard to advise on. In the declaring
    // turn itself the choice is still open.
    const bool committed = _reach && !thisTurnReach;
    if (hai->IsFixed() || lastShanten > 0 || committed || !AskedToDiscard() || !ReproductionManager::IsRecord()) return;
    if (reachInfoDialog->SetInfo(mahjongManager, *this, hai->Hai()) < 0) {
        reachInfoDialog->Close(false);
    } else {
        reachInfoDialog->Open();
    }
}

void Player::PointerExitTehai(tiles::Hai2D*) {
    reachInfoDialog->Close(true);
}

void Player::SelectHaiCall(tiles::Hai2D* hai, bool scroll) {
    if (!scroll) playerTehaiScroller->SelectionHai(hai);
}

// A mouse that has rested on the tile since before this turn does not enter it again.
void Player::PointerDownTehai(tiles::Hai2D* hai) {
    if (hai->IsFixed()) return ForgetTaps();
    if (!hai->Selected()) {
        SetDahai(hai);
        OnPointerEnterTehai(hai);
    }
    doubleTapTehaiStock = hai;
}

void Player::PointerUpTehai(tiles::Hai2D* hai, bool dragging, bool scroll, bool hoverd) {
    const PrevType source = scroll ? PrevType::Scroll : PrevType::Normal;
    const bool clean = hoverd && !dragging;
    // A drag, a release off the tile, or a change between strip and hand breaks the pair, and the
    // next tap counts as a first one.
    if (!clean || (prevType != PrevType::None && prevType != source)) doubleTapTehaiOne = nullptr;
    prevType = source;

    const bool lifted = _daHai && _daHai->IsSame(hai->Hai());
    if (!clean || hai->IsFixed() || !doubleTapTehaiStock || !lifted || !AskedToDiscard()) return;
    if (hai != doubleTapTehaiStock) return ForgetTaps();

    const double now = scene::Time().realNow;
    // Taps at 10.0 and 10.8 seconds confirm the discard. Taps at 10.0 and 11.0 do not, and the
    // later one becomes the new first tap.
    const bool second = doubleTapTehaiOne == hai && now - doubleTapTehaiOneTime < doubleTapTimeMax;
    doubleTapTehaiOne = hai;
    doubleTapTehaiOneTime = now;
    if (!second) return;
    prevType = PrevType::None;
    if (HaveHai(*_daHai)) ConfirmDiscard();
}

void Player::ForgetTaps() {
    doubleTapTehaiStock = nullptr;
    doubleTapTehaiOne = nullptr;
}

// Passing an open offer starts the discard routine, which in riichi makes the discard by itself.
void Player::ConfirmDiscard() {
    // Whichever equal tile was tapped, the recorded one is discarded.
    if (recordedDiscard_) _daHai = recordedDiscard_;
    reachCancelButton->SetActive(false);
    NakiPass();
    PlayerNakiFinish();
    // Asked again here because the routine started above may have closed the question by
    // discarding; a second discard must not follow.
    if (AskedToDiscard()) DaHaiSelect();
}

void Player::DaHaiSelect() {
    // With no tile chosen, or one that has left the hand, _idle stays true and the question stays
    // open.
    _idle = !(_daHai && HaveHai(*_daHai));
    if (!_idle) SetAskedToDiscard(false);
}

scene::Routine Player::DaHaiSelect(game::DiscardCallback result, bool tsumoDraw, bool isReach) {
    reachInfoDialog->Initialize();
    SetSafePai();
    SetAskedToDiscard(false);
    if (FollowsRecord()) {
        co_await ChooseRecordedDiscard();
    } else if (_reach && !thisTurnReach) {
        const float pause = MahjongManager::State().TimeInterval;
        if (pause > 0) co_await scene::RealSeconds(pause);
        _daHai = Drawn();
        DaHaiSelect();
    } else {
        SetAskedToDiscard(true);
    }

    // Kept now because the flag may have changed by the time the discard is done.
    const bool declaring = thisTurnReach;
    scene::Routine discard = PlayerBase::DaHaiSelect(std::move(result), tsumoDraw, isReach);
    co_await discard;

    if (declaring) Trail("thisTurnReach");
    recordedDiscard_.reset();
    ResetDaHai();
    reachInfoDialog->Close(false);
    ResetSafePai();
    ForgetTaps();
}

scene::Routine Player::ChooseRecordedDiscard() {
    const std::optional<rules::IHai> recorded = IsReproductionDahaiJudage();
    if (!recorded) {
        // A resumed hand has gone live here; a replay has stopped.
        SetAskedToDiscard(ReproductionManager::IsRecord());
        co_return;
    }
    const bool tutorial = MahjongManager::State().TutorialMode;
    // Stays empty when the user is to discard, so that the wait below does not do it for them.
    game::Action confirm;
    ResetDaHai();
    _daHai = recorded;
    if (tutorial && !mahjongManager.roles.tutorial->AutoSetDahai()) {
        LeaveDiscardToUser();
    } else {
        // In a lesson, a lifted tile would give the answer away.
        for (tiles::Hai2D* view : ShownTiles()) {
            if (!tutorial && view->Hai().IsSame(*recorded)) view->SetDaHai();
        }
        confirm = [this] { DaHaiSelect(); };
    }
    scene::Routine wait = PeproductionJudgeWait(std::move(confirm), true, 0);
    co_await wait;
}

void Player::LeaveDiscardToUser() {
    if (recordedDiscard_ || !_daHai) return;
    // Moving the tile out of _daHai leaves nothing chosen until the user touches it. The check
    // above makes a second call do nothing.
    recordedDiscard_ = std::exchange(_daHai, std::nullopt);
    ForgetTaps();
    SetAskedToDiscard(true);
    playerTehaiScroller->SelectionHai(RecordedDiscardView());
}

tiles::Hai2D* Player::RecordedDiscardView() const {
    for (tiles::Hai2D* view : ShownTiles()) {
        if (recordedDiscard_ && view->Hai().IsSame(*recordedDiscard_)) return view;
    }
    return nullptr;
}

}  // namespace table
