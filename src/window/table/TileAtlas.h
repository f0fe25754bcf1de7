#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuick3DTextureData>
#include <QVector2D>

namespace window {

/// The ink of every tile face in one texture, so that one material draws all the tiles.
class TileAtlas : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    /// The share of the texture that one face takes.
    Q_PROPERTY(QVector2D cell READ Cell CONSTANT)

public:
    TileAtlas();

    static QVector2D Cell();
    /// Where the cell of a sprite begins.
    static QVector2D Corner(const QString& sprite);
};

}  // namespace window
