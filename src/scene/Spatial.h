#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include "scene/Object.h"

namespace scene {

/// An object with a place, given relative to its nearest ancestor that has one. Angles are in degrees and turn about
/// z, then x, then y, as Qt Quick 3D's `eulerRotation` does.
class Spatial : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneSpatial)
    SCENE_PROPERTY(QVector3D, localPosition, LocalPosition)
    SCENE_PROPERTY(QVector3D, localEulerAngles, LocalEulerAngles)
    SCENE_PROPERTY(QVector3D, localScale, LocalScale, 1, 1, 1)

public:
    QMatrix4x4 LocalToWorld() const;
    /// A point given in this object's space, in the world's: for the views that draw beside it.
    Q_INVOKABLE QVector3D ToWorld(const QVector3D& point) const { return LocalToWorld().map(point); }
    QVector3D Position() const { return LocalToWorld().map(QVector3D()); }
    void SetPosition(const QVector3D& position);
    QVector3D EulerAngles() const { return Rotation().toEulerAngles(); }
    void SetEulerAngles(const QVector3D& angles);

    /// Moves the object under `parent`: to its origin, unturned and unscaled.
    void PlaceUnder(Object* parent);

private:
    const Spatial* SpatialParent() const;
    QQuaternion Rotation() const;
};

}  // namespace scene
