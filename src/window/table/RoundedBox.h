#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuick3DGeometry>
#include <QVector3D>

namespace window {

/// A box around the origin with rounded edges: a tile, a length of the rim, the centre panel.
class RoundedBox : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size MEMBER size_ REQUIRED)
    /// The radius of the four upright edges, and the smaller one of those around the top and the bottom.
    Q_PROPERTY(float corner MEMBER corner_ REQUIRED)
    Q_PROPERTY(float bevel MEMBER bevel_ REQUIRED)
    /// The facets in a quarter turn.
    Q_PROPERTY(int segments MEMBER segments_)

protected:
    void componentComplete() override;

private:
    QVector3D size_;
    float corner_ = 0;
    float bevel_ = 0;
    int segments_ = 2;
};

}  // namespace window
