#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QMatrix4x4>
#include <QObject>
#include <QRectF>

namespace window {

/// Aims the camera so that all the tiles of the table fill `frame`, and maps between the table and the screen, so that
/// flat items can lie on the table.
class TableLens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF frame MEMBER frame_ NOTIFY changed)
    /// Degrees off the vertical.
    Q_PROPERTY(float tilt MEMBER tilt_ NOTIFY changed)

    /// From table space to the screen's coordinates.
    Q_PROPERTY(QMatrix4x4 toScreen READ ToScreen NOTIFY changed)
    /// The part of the screen in which a tile can lie on the table or cast a shadow.
    Q_PROPERTY(QRectF tileBounds READ TileBounds NOTIFY changed)

public:
    QMatrix4x4 ToScreen() const;
    QRectF TileBounds() const;

    /// The projection of a camera at the origin whose picture covers `area` of the screen. `toScreen` is passed, here
    /// and below, so that a binding follows it.
    Q_INVOKABLE static QMatrix4x4 Projection(const QMatrix4x4& toScreen, const QRectF& area);
    /// A square of the screen that holds a tile at `place` and its shadow. Its size is the same for every place.
    Q_INVOKABLE static QRectF Around(const QMatrix4x4& toScreen, const QVector3D& place);
    /// The transform that lays an item on the table: its origin over the middle at `height`, with `unit` of its own
    /// length to one of the table's.
    Q_INVOKABLE static QMatrix4x4 LayFlat(const QMatrix4x4& toScreen, float height, float unit);
    /// The point of the felt that is seen at a point of the screen.
    Q_INVOKABLE QVector3D FeltAt(const QPointF& point) const;

Q_SIGNALS:
    void changed();

private:
    QRectF frame_;
    float tilt_ = 0;
};

}  // namespace window
