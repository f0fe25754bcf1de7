#include "window/table/TableLens.h"

#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace window {

namespace {

/// Far away, so that the far pond is hardly smaller than the near one.
constexpr float kDistance = 8;
constexpr float kDepthOfField = 4;
/// A wide screen may widen the picture by this much: it goes unnoticed, and the tiles gain.
constexpr qreal kMaxStretch = 1.08;

/// The outermost corners of the three hands and the melds on the table.
constexpr QVector3D kExtremes[] = {{-1.47f, -1.26f, 0.12f}, {1.47f, -1.26f, 0.12f}, {0, -1.26f, 0}, {0, 1.44f, 0.2f}};

}  // namespace

QMatrix4x4 TableLens::View() const {
    QMatrix4x4 view;
    view.translate(0, 0, -kDistance);
    view.rotate(-tilt_, 1, 0, 0);
    return view;
}

QMatrix4x4 TableLens::Viewport() const {
    QMatrix4x4 viewport;
    viewport.scale(viewSize_.width() / 2, -viewSize_.height() / 2);
    viewport.translate(1, -1);
    return viewport;
}

QVector3D TableLens::Eye() const {
    return View().inverted().map(QVector3D());
}

QMatrix4x4 TableLens::Projection() const {
    QMatrix4x4 perspective;
    perspective.perspective(30, 1, kDistance - kDepthOfField, kDistance + kDepthOfField);
    if (viewSize_.isEmpty() || frame_.isEmpty()) return perspective;

    QPolygonF seen;
    for (const QVector3D& corner : kExtremes) seen << (perspective * View()).map(corner).toPointF();
    const QRectF bounds = seen.boundingRect();
    const qreal across = frame_.width() / bounds.width();
    const qreal down = std::min(across, frame_.height() / bounds.height());

    QMatrix4x4 fit;
    fit.translate(QVector3D(frame_.center()));
    fit.scale(std::min(across, down * kMaxStretch), -down);
    fit.translate(QVector3D(-bounds.center()));
    return Viewport().inverted() * fit * perspective;
}

QMatrix4x4 TableLens::ToScreen() const {
    return Viewport() * Projection() * View();
}

QMatrix4x4 TableLens::LayFlat(const QMatrix4x4& toScreen, float height, float unit) {
    QMatrix4x4 flat = toScreen;
    flat.translate(0, 0, height);
    flat.scale(1 / unit, -1 / unit);
    return QMatrix4x4(flat.toTransform()) / flat(3, 3);
}

QVector3D TableLens::FeltAt(const QPointF& point) const {
    return QVector3D(ToScreen().toTransform().inverted().map(point));
}

}  // namespace window
