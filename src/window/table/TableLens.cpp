#include "window/table/TableLens.h"

#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <span>

namespace window {

namespace {

/// Far away, so that the far pond is hardly smaller than the near one.
constexpr float kDistance = 8;
constexpr float kDepthOfField = 4;
/// A wide screen may widen the picture by this much: it goes unnoticed, and the tiles gain.
constexpr qreal kMaxStretch = 1.08;
/// In table units: enough for a tile at the height from which the user discards.
constexpr float kFlightSquare = 0.8f;

/// The outermost corners of the three hands and the melds on the table.
constexpr QVector3D kExtremes[] = {{-1.47f, -1.26f, 0.12f}, {1.47f, -1.26f, 0.12f}, {0, -1.26f, 0}, {0, 1.44f, 0.2f}};
/// The same with the shadows, when many melds have pushed each hand to the rim on its left.
constexpr QVector3D kFarthest[] = {{-1.5f, -1.32f, 0.2f}, {1.56f, -1.68f, 0}, {-1.5f, 1.62f, 0.2f}};

QRectF Bounds(const QMatrix4x4& matrix, std::span<const QVector3D> corners) {
    QPolygonF seen;
    for (const QVector3D& corner : corners) seen << matrix.map(corner).toPointF();
    return seen.boundingRect();
}

}  // namespace

QMatrix4x4 TableLens::ToScreen() const {
    QMatrix4x4 camera;
    camera.perspective(30, 1, kDistance - kDepthOfField, kDistance + kDepthOfField);
    camera.translate(0, 0, -kDistance);
    camera.rotate(-tilt_, 1, 0, 0);
    if (frame_.isEmpty()) return camera;

    const QRectF bounds = Bounds(camera, kExtremes);
    const qreal across = frame_.width() / bounds.width();
    const qreal down = std::min(across, frame_.height() / bounds.height());

    QMatrix4x4 fit;
    fit.translate(QVector3D(frame_.center()));
    fit.scale(std::min(across, down * kMaxStretch), -down);
    fit.translate(QVector3D(-bounds.center()));
    return fit * camera;
}

QRectF TableLens::TileBounds() const {
    return Bounds(ToScreen(), kFarthest);
}

QMatrix4x4 TableLens::Projection(const QMatrix4x4& toScreen, const QRectF& area) {
    QMatrix4x4 crop;
    crop.ortho(area.left(), area.right(), area.bottom(), area.top(), 1, -1);
    return crop * toScreen;
}

QRectF TableLens::Around(const QMatrix4x4& toScreen, const QVector3D& place) {
    const qreal side = toScreen.map(QVector3D(kFlightSquare, 0, 0)).x() - toScreen.map(QVector3D()).x();
    QRectF square(0, 0, side, side);
    square.moveCenter(toScreen.map(QVector3D(place.x(), place.y(), place.z() / 2)).toPointF());
    return square;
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
