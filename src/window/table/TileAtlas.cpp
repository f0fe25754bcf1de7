#include "window/table/TileAtlas.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include "store/media/SpriteManager.h"

namespace window {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 5;
// A face on the table is some 50 pixels wide at most. Each 3D view keeps the atlas with its mipmaps, under software
// rendering in the process's memory.
constexpr QSize kCellPixels{72, 96};
constexpr QSize kPixels{kCellPixels.width() * kColumns, kCellPixels.height() * kRows};

const QStringList& Faces() {
    static const QStringList faces = [] {
        const auto& set = store::SpriteManager::HaiFront();
        QStringList list;
        const auto append = [&](const auto&... suits) { (list.append(QStringList(suits.begin(), suits.end())), ...); };
        append(set.Manzu, set.Pinzu, set.Souzu, set.FanPai, set.Sangen, set.Aka);
        return list;
    }();
    return faces;
}

/// What is no face gets the first empty cell.
QPoint CellOf(const QString& sprite) {
    const qsizetype found = Faces().indexOf(sprite);
    const int index = static_cast<int>(found < 0 ? Faces().size() : found);
    return {index % kColumns, index / kColumns};
}

QByteArray PaintFaces() {
    QImage image(kPixels, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QString& face : Faces()) {
        const QPoint corner(CellOf(face).x() * kCellPixels.width(), CellOf(face).y() * kCellPixels.height());
        QSvgRenderer(':' + QUrl(face).path()).render(&painter, QRect(corner, kCellPixels));
    }
    painter.end();
    return {reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()};
}

}  // namespace

TileAtlas::TileAtlas() {
    static const QByteArray pixels = PaintFaces();
    setSize(kPixels);
    setFormat(RGBA8);
    setTextureData(pixels);
}

QVector2D TileAtlas::Cell() {
    return {1.0f / kColumns, 1.0f / kRows};
}

QVector2D TileAtlas::Corner(const QString& sprite) {
    return QVector2D(CellOf(sprite)) * Cell();
}

}  // namespace window
