#include "window/table/TileTouchArea.h"

namespace window {

namespace {

/// In canvas units: a tap may wander this far.
constexpr qreal kDragDistance = 12;

bool IsFinger(const QInputEvent& event) {
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

TileTouchArea::TileTouchArea() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

tiles::HaiTouchBase* TileTouchArea::ReceiverAt(const QPointF& point) const {
    const QQuickItem* tile = childAt(point.x(), point.y());
    return tile ? tile->property("receiver").value<tiles::HaiTouchBase*>() : nullptr;
}

void TileTouchArea::MoveTo(tiles::HaiTouchBase* receiver) {
    if (under_ == receiver) return;
    if (under_) under_->OnPointerExit();
    under_ = receiver;
    if (under_) under_->OnPointerEnter();
}

void TileTouchArea::RecordMouseAt(const QPointerEvent& event, const QPointF& point) {
    resting_ = IsFinger(event) ? std::nullopt : std::optional(mapToScene(point));
}

// A tile that moves, comes or goes tells of it; the tile under the mouse is looked for once all have done so.
void TileTouchArea::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemChildAddedChange) return;
    const QQuickItem* tile = value.item;
    connect(tile, &QQuickItem::xChanged, this, [this] { Recheck(false); });
    connect(tile, &QQuickItem::yChanged, this, [this] { Recheck(false); });
    connect(tile, &QQuickItem::visibleChanged, this, [this] { Recheck(true); });
}

void TileTouchArea::Recheck(bool again) {
    enterAgain_ = enterAgain_ || again;
    if (std::exchange(recheckDue_, true)) return;
    QMetaObject::invokeMethod(this, &TileTouchArea::Reenter, Qt::QueuedConnection);
}

void TileTouchArea::Reenter() {
    recheckDue_ = false;
    const bool again = std::exchange(enterAgain_, false);
    if (!resting_ || pressed_ || !isVisible()) return;
    tiles::HaiTouchBase* receiver = ReceiverAt(mapFromScene(*resting_));
    if (again && receiver && receiver == under_) {
        under_->OnPointerEnter();
    } else {
        MoveTo(receiver);
    }
}

// For every picture it draws, Qt makes up a hover without a time, also where a finger last was. Only a mouse that
// really moves chooses a tile.
void TileTouchArea::hoverMoveEvent(QHoverEvent* event) {
    if (event->timestamp() == 0 || IsFinger(*event)) return;
    RecordMouseAt(*event, event->position());
    MoveTo(ReceiverAt(event->position()));
}

void TileTouchArea::hoverLeaveEvent(QHoverEvent*) {
    if (pressed_) return;
    resting_.reset();
    MoveTo(nullptr);
}

void TileTouchArea::mousePressEvent(QMouseEvent* event) {
    RecordMouseAt(*event, event->position());
    pressedAt_ = event->position();
    dragging_ = false;
    MoveTo(ReceiverAt(pressedAt_));
    pressed_ = under_;
    if (pressed_) pressed_->OnPointerDown();
}

void TileTouchArea::mouseMoveEvent(QMouseEvent* event) {
    RecordMouseAt(*event, event->position());
    dragging_ = dragging_ || QLineF(pressedAt_, event->position()).length() > kDragDistance;
    MoveTo(ReceiverAt(event->position()));
}

void TileTouchArea::mouseReleaseEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
    if (const auto pressed = std::exchange(pressed_, nullptr)) pressed->OnPointerUp(dragging_, pressed == under_);
    if (IsFinger(*event)) MoveTo(nullptr);
}

// A scrolling strip has taken the pointer, or a cover has come over the tiles.
void TileTouchArea::mouseUngrabEvent() {
    const auto pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    pressed->OnPointerUp(true, false);
    resting_.reset();
    MoveTo(nullptr);
}

}  // namespace window
