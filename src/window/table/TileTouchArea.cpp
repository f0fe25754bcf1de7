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

// For every picture it draws, Qt makes up a hover without a time, also where a finger last was. Only a mouse that
// really moves chooses a tile.
void TileTouchArea::hoverMoveEvent(QHoverEvent* event) {
    if (event->timestamp() != 0 && !IsFinger(*event)) MoveTo(ReceiverAt(event->position()));
}

void TileTouchArea::hoverLeaveEvent(QHoverEvent*) {
    if (!pressed_) MoveTo(nullptr);
}

void TileTouchArea::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    dragging_ = false;
    MoveTo(ReceiverAt(pressedAt_));
    pressed_ = under_;
    if (pressed_) pressed_->OnPointerDown();
}

void TileTouchArea::mouseMoveEvent(QMouseEvent* event) {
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
    MoveTo(nullptr);
}

}  // namespace window
