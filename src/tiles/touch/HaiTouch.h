#pragma once

#include "scene/Object.h"

namespace tiles {

class Hai2D;

/// The seat that hears touches on its tiles. `scroll` tells a touch on the hand scroller from one on the hand itself.
class TehaiListener {
public:
    virtual ~TehaiListener() = default;

    /// Whether a touch may change anything now.
    virtual bool TakesTouch() const = 0;

    virtual void SetDahai(Hai2D* hai) = 0;
    virtual void OnPointerEnterTehai(Hai2D* hai) = 0;
    virtual void SelectHaiCall(Hai2D* hai, bool scroll) = 0;
    virtual void PointerDownTehai(Hai2D* hai) = 0;
    virtual void PointerUpTehai(Hai2D* hai, bool dragging, bool scroll, bool hoverd) = 0;
    virtual void PointerExitTehai(Hai2D* hai) = 0;
};

/// Receives the pointer's events on one tile. A finger enters before it presses, and exits after it lets go.
class HaiTouchBase : public scene::Object {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE virtual void OnPointerEnter() {}
    Q_INVOKABLE virtual void OnPointerDown() {}
    /// Goes to the tile that was pressed; `hoverd` says whether the pointer is still over it.
    Q_INVOKABLE virtual void OnPointerUp(bool /*dragging*/, bool /*hoverd*/) {}
    Q_INVOKABLE virtual void OnPointerExit() {}

    /// The events of one clean tap of a finger.
    void Tap();
};

/// The receiver of a tile in the user's hand.
class HaiTouch : public tiles::HaiTouchBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(TehaiListener* player, Hai2D* hai);

    void OnPointerEnter() override { OnPointerEnterEvent(false); }
    void OnPointerDown() override { OnPointerDownEvent(); }
    void OnPointerUp(bool dragging, bool hoverd) override { OnPointerUpEvent(dragging, false, hoverd); }
    void OnPointerExit() override { OnPointerExitEvent(); }

    void OnPointerEnterEvent(bool scroll);
    void OnPointerDownEvent();
    void OnPointerUpEvent(bool dragging, bool scroll, bool hoverd);
    void OnPointerExitEvent();

private:
    bool IsHeard() const { return _player && IsRunning() && _player->TakesTouch(); }

    TehaiListener* _player = nullptr;
    Hai2D* _hai = nullptr;
};

}  // namespace tiles
