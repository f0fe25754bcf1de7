/*
 * Passes pointer events on one hand tile to its seat, asking before each one whether the seat
 * takes touches, so one tap can be heard in part.
 */
#include "tiles/touch/HaiTouch.h"

namespace tiles {

// Goes through the virtual handlers, ending with a release that was not dragged.
void HaiTouchBase::Tap() {
    OnPointerEnter();
    OnPointerDown();
    OnPointerUp(false, true);
    OnPointerExit();
}

void HaiTouch::Initialize(TehaiListener* player, Hai2D* hai) {
    _player = player;
    _hai = hai;
}

void HaiTouch::OnPointerEnterEvent(bool scroll) {
    if (!IsHeard()) return;
    _player->SetDahai(_hai);
    _player->OnPointerEnterTehai(_hai);
    _player->SelectHaiCall(_hai, scroll);
}

void HaiTouch::OnPointerDownEvent() {
    if (IsHeard()) _player->PointerDownTehai(_hai);
}

void HaiTouch::OnPointerUpEvent(bool dragging, bool scroll, bool hoverd) {
    if (IsHeard()) _player->PointerUpTehai(_hai, dragging, scroll, hoverd);
}

void HaiTouch::OnPointerExitEvent() {
    if (IsHeard()) _player->PointerExitTehai(_hai);
}

}  // namespace tiles
