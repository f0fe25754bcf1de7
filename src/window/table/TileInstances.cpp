#include "window/table/TileInstances.h"

#include <QColor>

#include "tiles/tile/Hai2D.h"
#include "window/table/TileAtlas.h"

namespace window {

namespace {

QQuick3DInstancing::InstanceTableEntry Entry(const tiles::Hai3D& hai, QMatrix4x4 toTable) {
    if (hai.Sideways()) toTable.rotate(90, 0, 0, 1);
    if (hai.Reverse()) toTable.rotate(180, 0, 1, 0);
    const QColor tint(hai.Color());
    const float highlight = !hai.Blinking() ? 0 : hai.attentionObject->IsActive() ? 1 : 0.55f;
    return {toTable.row(0), toTable.row(1), toTable.row(2), QVector4D(tint.redF(), tint.greenF(), tint.blueF(), 1),
            QVector4D(TileAtlas::Corner(hai.Sprite()), highlight, 0)};
}

}  // namespace

void TileInstances::SetRoot(scene::Object* root) {
    if (root_ == root) return;
    root_ = root;
    if (root) Watch(root);
    markDirty();
    Q_EMIT rootChanged();
}

void TileInstances::Watch(scene::Object* object) {
    if (qobject_cast<tiles::Hai2D*>(object)) return;
    connect(object, &scene::Object::liveChanged, this, &TileInstances::Changed);
    if (auto* spatial = qobject_cast<scene::Spatial*>(object)) {
        for (auto signal : {&scene::Spatial::localPositionChanged, &scene::Spatial::localEulerAnglesChanged}) {
            connect(spatial, signal, this, &TileInstances::Changed);
        }
    }
    if (auto* hai = qobject_cast<tiles::HaiBase*>(object)) {
        for (auto signal : {&tiles::HaiBase::spriteChanged, &tiles::HaiBase::colorChanged,
                            &tiles::HaiBase::sidewaysChanged, &tiles::HaiBase::blinkingChanged}) {
            connect(hai, signal, this, &TileInstances::Changed);
        }
    }
    connect(object->Items(), &QAbstractItemModel::rowsInserted, this,
            [this, object](const QModelIndex&, int row) { Watch(object->Children()[row]); });
    for (scene::Object* child : object->Children()) Watch(child);
}

void TileInstances::Collect(const scene::Object& object, QMatrix4x4 toTable, QByteArray& buffer) const {
    if (!object.IsLive()) return;
    if (const auto* spatial = qobject_cast<const scene::Spatial*>(&object)) {
        toTable.translate(spatial->LocalPosition());
        toTable.rotate(QQuaternion::fromEulerAngles(spatial->LocalEulerAngles()));
    }
    if (const auto* hai = qobject_cast<const tiles::Hai3D*>(&object)) {
        const InstanceTableEntry entry = Entry(*hai, toTable);
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        return;
    }
    for (const scene::Object* child : object.Children()) Collect(*child, toTable, buffer);
}

QByteArray TileInstances::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    if (root_) Collect(*root_, {}, buffer);
    // A tile of no size stands in for none: without instances, the mesh itself would be drawn.
    if (buffer.isEmpty()) buffer.fill(0, sizeof(InstanceTableEntry));
    *instanceCount = static_cast<int>(buffer.size() / sizeof(InstanceTableEntry));
    return buffer;
}

}  // namespace window
