#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QVariantList>

namespace window {

/// What the controls of ui/kit ask of C++.
class Kit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString tileBack READ TileBack CONSTANT)

public:
    Q_INVOKABLE void PlayTap() const;
    Q_INVOKABLE QString Styled(const QString& markup) const;

    /// The tiles of a row in the notation of TileRow.qml, each as {sprite, x, sideways, marked}, in tile widths.
    Q_INVOKABLE QVariantList Tiles(const QString& notation) const;
    Q_INVOKABLE double TileSpan(const QString& notation) const;
    /// The sprite of the row's first tile.
    Q_INVOKABLE QString TileSprite(const QString& notation) const;
    QString TileBack() const;
};

}  // namespace window
