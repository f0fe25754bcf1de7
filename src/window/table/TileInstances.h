#pragma once

#include <QPointer>
#include <QQuick3DInstancing>

#include "tiles/tile/Hai3D.h"

namespace window {

/// Every live `Hai3D` at or below `root`, as instances of one mesh. It follows their signals, so the table is redrawn
/// only when a tile has changed.
///
/// An instance's colour is the tile's tint; its data is the corner of its face in the `TileAtlas` (x, y) and the
/// strength of its blinking highlight (z).
class TileInstances : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(scene::Object* root READ Root WRITE SetRoot NOTIFY rootChanged)
    Q_PROPERTY(QVector3D tileSize READ TileSize CONSTANT)

public:
    scene::Object* Root() const { return root_; }
    void SetRoot(scene::Object* root);
    static QVector3D TileSize() { return tiles::kHaiSize; }

Q_SIGNALS:
    void rootChanged();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    void Watch(scene::Object* object);
    void Changed() { markDirty(); }
    void Collect(const scene::Object& object, QMatrix4x4 toTable, QByteArray& buffer) const;

    QPointer<scene::Object> root_;
};

}  // namespace window
