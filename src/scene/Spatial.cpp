/*
 * Works out places in the world by climbing to the nearest Spatial ancestor, past plain objects,
 * and combining the local values. Nothing is cached, so a result follows the tree as it stands.
 * The setters take world values and store them relative to that ancestor.
 */
#include "scene/Spatial.h"

namespace scene {

const Spatial* Spatial::SpatialParent() const {
    for (const Object* ancestor = Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const auto* spatial = qobject_cast<const Spatial*>(ancestor)) return spatial;
    }
    return nullptr;
}

QMatrix4x4 Spatial::LocalToWorld() const {
    const Spatial* parent = SpatialParent();
    QMatrix4x4 matrix = parent ? parent->LocalToWorld() : QMatrix4x4();
    // Scale acts on a point first, then the turn, then the move: position (1, 0, 0) with scale 2
    // takes (1, 0, 0) to (3, 0, 0).
    matrix.translate(LocalPosition());
    matrix.rotate(QQuaternion::fromEulerAngles(LocalEulerAngles()));
    matrix.scale(LocalScale());
    return matrix;
}

QQuaternion Spatial::Rotation() const {
    const Spatial* parent = SpatialParent();
    return (parent ? parent->Rotation() : QQuaternion()) * QQuaternion::fromEulerAngles(LocalEulerAngles());
}

void Spatial::SetPosition(const QVector3D& position) {
    const Spatial* parent = SpatialParent();
    SetLocalPosition(parent ? parent->LocalToWorld().inverted().map(position) : position);
}

void Spatial::SetEulerAngles(const QVector3D& angles) {
    const Spatial* parent = SpatialParent();
    // A world turn is parent times local, so the parent's inverse goes on the left.
    SetLocalEulerAngles(parent ? (parent->Rotation().inverted() * QQuaternion::fromEulerAngles(angles)).toEulerAngles()
                               : angles);
}

void Spatial::PlaceUnder(Object* parent) {
    SetParent(parent);
    SetLocalPosition({});
    SetLocalEulerAngles({});
    SetLocalScale({1, 1, 1});
}

}  // namespace scene
