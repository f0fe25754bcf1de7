#pragma once

#include <QPointer>
#include <QQuickItem>

#include "tiles/touch/HaiTouch.h"

namespace window {

/// Turns the pointer's moves over a row of tiles into the events of each tile: a child item that has a `receiver`.
/// Unlike with Qt's own areas, a finger enters a tile before it presses, slides from tile to tile, and exits on leaving
/// the glass.
class TileTouchArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    TileTouchArea();

protected:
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

    QPointer<tiles::HaiTouchBase> under_;
    QPointer<tiles::HaiTouchBase> pressed_;
    QPointF pressedAt_;
    bool dragging_ = false;
};

}  // namespace window
