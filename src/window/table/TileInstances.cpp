/*
 * Flattens a tree of scene objects into one byte table of instance entries, which Qt Quick 3D
 * draws with a single mesh. Signals of the watched objects lead to a queued refresh, which walks
 * the tree again from the root and marks the table dirty only when its bytes differ. Drawing and
 * the focus point read just the finished table, so it must hold at least one entry at all times.
 */
#include "window/table/TileInstances.h"

#include <QColor>

#include "tiles/tile/Hai2D.h"
#include "window/table/TileAtlas.h"

namespace window {

namespace {

QQuick3DInstancing::InstanceTableEntry Entry(const tiles::Hai3D& hai, QMatrix4x4 toTable) {
    // Both turns multiply on the right, so they act in the tile's own space before `toTable`
    // places it. A tile with both is turned over first, then laid sideways.
    if (hai.Sideways()) toTable.rotate(90, 0, 0, 1);
    if (hai.Reverse()) toTable.rotate(180, 0, 1, 0);
    const QColor tint(hai.Color());
    // 0 without blinking, 1 while the attention object is active, 0.55 otherwise. That object is
    // read only for a blinking tile.
    const float highlight = !hai.Blinking() ? 0 : hai.attentionObject->IsActive() ? 1 : 0.55f;
    return {toTable.row(0), toTable.row(1), toTable.row(2), QVector4D(tint.redF(), tint.greenF(), tint.blueF(), 1),
            QVector4D(TileAtlas::Corner(hai.Sprite()), highlight, 0)};
}

}  // namespace

void TileInstances::SetRoot(scene::Object* root) {
    // Watching the same root again would connect each signal twice.
    if (root_ == root) return;
    root_ = root;
    if (root) Watch(root);
    Changed();
    Q_EMIT rootChanged();
}

void TileInstances::Watch(scene::Object* object) {
    // Returns before the recursion too, so nothing below a `Hai2D` is watched.
    if (qobject_cast<tiles::Hai2D*>(object)) return;
    connect(object, &scene::Object::liveChanged, this, &TileInstances::Changed);
    if (auto* spatial = qobject_cast<scene::Spatial*>(object)) {
        // Every spatial counts, not just tiles: `Collect` carries a parent's place and turn down
        // to the tiles under it.
        for (auto signal : {&scene::Spatial::localPositionChanged, &scene::Spatial::localEulerAnglesChanged}) {
            connect(spatial, signal, this, &TileInstances::Changed);
        }
    }
    if (auto* hai = qobject_cast<tiles::HaiBase*>(object)) {
        for (auto signal :
             {&tiles::HaiBase::spriteChanged, &tiles::HaiBase::colorChanged, &tiles::HaiBase::sidewaysChanged,
              &tiles::HaiBase::blinkingChanged, &tiles::HaiBase::flyingChanged}) {
            connect(hai, signal, this, &TileInstances::Changed);
        }
    }
    connect(object->Items(), &QAbstractItemModel::rowsInserted, this,
            [this, object](const QModelIndex&, int row) { Watch(object->Children()[row]); });
    for (scene::Object* child : object->Children()) Watch(child);
}

// The changes of a frame are looked at together, after it.
void TileInstances::Changed() {
    // The first call finds false and queues a refresh; later ones find true and return, so ten
    // signals cost one walk.
    if (std::exchange(refreshDue_, true)) return;
    QMetaObject::invokeMethod(this, &TileInstances::Refresh, Qt::QueuedConnection);
}

void TileInstances::Refresh() {
    // Cleared before the walk, so that a change signalled from here on queues another refresh.
    refreshDue_ = false;
    QByteArray entries;
    if (root_) Collect(*root_, {}, entries);
    if (entries.isEmpty()) entries = kNoTiles;
    if (std::exchange(entries_, entries) == entries) return;
    markDirty();
    Q_EMIT tilesChanged();
}

// `toTable` is passed by value, so what one child adds to it never reaches its siblings.
void TileInstances::Collect(const scene::Object& object, QMatrix4x4 toTable, QByteArray& buffer) const {
    if (!object.IsLive()) return;
    if (const auto* spatial = qobject_cast<const scene::Spatial*>(&object)) {
        toTable.translate(spatial->LocalPosition());
        toTable.rotate(QQuaternion::fromEulerAngles(spatial->LocalEulerAngles()));
    }
    if (const auto* hai = qobject_cast<const tiles::Hai3D*>(&object)) {
        if (hai->Flying() != flying_) return;
        const InstanceTableEntry entry = Entry(*hai, toTable);
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        return;
    }
    for (const scene::Object* child : object.Children()) Collect(*child, toTable, buffer);
}

QVector3D TileInstances::Focus() const {
    return reinterpret_cast<const InstanceTableEntry*>(entries_.constData())->getPosition();
}

QByteArray TileInstances::getInstanceBuffer(int* instanceCount) {
    *instanceCount = static_cast<int>(entries_.size() / sizeof(InstanceTableEntry));
    return entries_;
}

}  // namespace window
