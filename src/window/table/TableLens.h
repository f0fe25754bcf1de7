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
    /// The size of the 3D view, and a part of it.
    Q_PROPERTY(QSizeF viewSize MEMBER viewSize_ NOTIFY changed)
    Q_PROPERTY(QRectF frame MEMBER frame_ NOTIFY changed)
    /// Degrees off the vertical.
    Q_PROPERTY(float tilt MEMBER tilt_ NOTIFY changed)

    Q_PROPERTY(QVector3D eye READ Eye NOTIFY changed)
    Q_PROPERTY(QMatrix4x4 projection READ Projection NOTIFY changed)
    /// From table space to the view's coordinates.
    Q_PROPERTY(QMatrix4x4 toScreen READ ToScreen NOTIFY changed)

public:
    QVector3D Eye() const;
    QMatrix4x4 Projection() const;
    QMatrix4x4 ToScreen() const;

    /// The transform that lays an item on the table: its origin over the middle at `height`, with `unit` of its own
    /// length to one of the table's. `toScreen` is passed so that a binding follows it.
    Q_INVOKABLE static QMatrix4x4 LayFlat(const QMatrix4x4& toScreen, float height, float unit);
    /// The point of the felt that is seen at a point of the view.
    Q_INVOKABLE QVector3D FeltAt(const QPointF& point) const;

Q_SIGNALS:
    void changed();

private:
    QMatrix4x4 View() const;
    QMatrix4x4 Viewport() const;

    QSizeF viewSize_;
    QRectF frame_;
    float tilt_ = 0;
};

}  // namespace window
