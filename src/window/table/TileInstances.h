#pragma once

#include <QPointer>
#include <QQuick3DInstancing>

#include "tiles/tile/Hai3D.h"

namespace window {

/// The live `Hai3D` at or below `root` that lie still, or with `flying` those that don't, as instances of one mesh. It
/// follows their signals, and has its view drawn again only when one of its own tiles has changed.
///
/// An instance's colour is the tile's tint; its data is the corner of its face in the `TileAtlas` (x, y) and the
/// strength of its blinking highlight (z).
class TileInstances : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(scene::Object* root READ Root WRITE SetRoot NOTIFY rootChanged)
    Q_PROPERTY(bool flying MEMBER flying_ REQUIRED)
    /// Where the first of the tiles is.
    Q_PROPERTY(QVector3D focus READ Focus NOTIFY tilesChanged)
    Q_PROPERTY(QVector3D tileSize READ TileSize CONSTANT)

public:
    scene::Object* Root() const { return root_; }
    void SetRoot(scene::Object* root);
    QVector3D Focus() const;
    static QVector3D TileSize() { return tiles::kHaiSize; }

Q_SIGNALS:
    void rootChanged();
    void tilesChanged();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    void Watch(scene::Object* object);
    void Changed();
    void Refresh();
    void Collect(const scene::Object& object, QMatrix4x4 toTable, QByteArray& buffer) const;

    QPointer<scene::Object> root_;
    bool flying_ = false;
    bool refreshDue_ = false;
    /// A tile of no size stands in for none: without instances, the mesh itself would be drawn.
    static inline const QByteArray kNoTiles{sizeof(InstanceTableEntry), 0};
    QByteArray entries_ = kNoTiles;
};

}  // namespace window
