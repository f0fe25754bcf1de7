#pragma once

#include <optional>

#include <QPointer>
#include <QQuickItem>

#include "tiles/touch/HaiTouch.h"

namespace window {

/// Turns the pointer's moves over a row of tiles into the events of each tile: a child item that has a `receiver`.
/// Unlike with Qt's own areas, a finger enters a tile before it presses, slides from tile to tile, and exits on leaving
/// the glass. A mouse that rests while the tiles move under it enters each tile that comes under it, as a hover would.
class TileTouchArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    TileTouchArea();

    /// The tiles may answer otherwise now: the one under a resting mouse is entered again.
    Q_INVOKABLE void Refresh() { Recheck(true); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    /// A second tap has arrived as a press already. Refusing this would cost it its release.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    tiles::HaiTouchBase* ReceiverAt(const QPointF& point) const;
    void MoveTo(tiles::HaiTouchBase* receiver);
    /// Records, at each move and press, where the mouse is in the window, for when the tiles move under it; a finger
    /// leaves no place.
    void RecordMouseAt(const QPointerEvent& event, const QPointF& point);
    /// Once the tiles have moved: `again` also enters once more the tile that is still under the mouse.
    void Recheck(bool again);
    void Reenter();

    QPointer<tiles::HaiTouchBase> under_;
    std::optional<QPointF> resting_;
    bool recheckDue_ = false;
    bool enterAgain_ = false;
    QPointer<tiles::HaiTouchBase> pressed_;
    QPointF pressedAt_;
    bool dragging_ = false;
};

}  // namespace window
