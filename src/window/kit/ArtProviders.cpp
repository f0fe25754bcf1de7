/*
 * Paints icons and brush words into images at the moment QML asks for them. One provider class
 * wraps a plain painting function for each kind, and the engine owns both providers once they are
 * added. The id is split at its first slash: a name and a colour for an icon, a tone and the text
 * for a word.
 */
#include "window/kit/ArtProviders.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QtMath>

namespace window {
namespace {

// The lengths of the lettering, in a glyph square of kEm.
constexpr int kEm = 100;
// A stroke straddles its path, so the shadow reaches 9 / 2 + 2.5 = 7 below the ink, inside the
// margin of 8.
constexpr double kTracking = 9, kMargin = 8, kOutline = 9, kWeight = 3, kShadowDrop = 2.5;
constexpr int kDefaultHeight = 160;

/// The colours of a word from its top to its bottom, and of its outline.
struct Tone {
    const char* name;
    QRgb top, middle, bottom, outline;
};

constexpr Tone kTones[] = {
    {"gold", 0xfff6c8, 0xf2c94c, 0xd98f22, 0x2e1a05},  {"silver", 0xffffff, 0xf4efe0, 0xbcc9c4, 0x0c1a16},
    {"red", 0xffd9a0, 0xff6f45, 0xe02c28, 0x300707},   {"blue", 0xeafaff, 0x7fd0f5, 0x3d90dd, 0x071a30},
    {"green", 0xf0ffdc, 0x9be37e, 0x3fb56a, 0x06240f},
};

// An unknown tone falls back to the first entry, gold.
const Tone& FindTone(const QString& name) {
    const auto found = std::ranges::find_if(kTones, [&](const Tone& tone) { return name == tone.name; });
    return found == std::end(kTones) ? kTones[0] : *found;
}

QImage PaintIcon(const QString& id, QSize size) {
    QImageReader reader(":/assets/icons/" + id.section('/', 0, 0) + ".svg");
    // With either side missing from the request, the icon keeps the file's own size.
    if (!size.isEmpty()) reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) return image;

    QPainter painter(&image);
    // SourceIn keeps the alpha that the icon was drawn with and replaces its colours, so soft
    // edges survive.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + id.section('/', 1)));
    return image;
}

/// The outline of a word, its letters set by their ink: the face gives a narrow kana a whole square.
QPainterPath Letter(const QString& text) {
    QFont font("KouzanBrushFont");
    font.setPixelSize(kEm);
    QPainterPath word;
    word.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const QChar letter : text) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, letter);
        const QRectF ink = glyph.boundingRect();
        // Ink from 30 to 70 moves left by 30, and the next letter starts 40 + 9 further on. A
        // space has no ink, so it advances by 25 + 9.
        word.addPath(glyph.translated(x - ink.left(), 0));
        x += (letter.isSpace() ? kEm / 4.0 : ink.width()) + kTracking;
    }
    return word;
}

QImage PaintWord(const QString& id, QSize size) {
    const QPainterPath word = Letter(QUrl::fromPercentEncoding(id.section('/', 1).toUtf8()));
    const QRectF ink = word.boundingRect();
    // The box is at least 90 + 16 = 106 high, so a word of low letters is not blown up to fill the
    // picture. Only the requested height counts; the width follows from the word.
    QRectF box(0, 0, ink.width() + 2 * kMargin, std::max<double>(ink.height(), kEm * 0.9) + 2 * kMargin);
    box.moveCenter(ink.center());
    const int height = size.height() > 0 ? size.height() : kDefaultHeight;
    const double scale = height / box.height();

    QImage image(qCeil(box.width() * scale), height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(-box.topLeft());

    const Tone& tone = FindTone(id.section('/', 0, 0));
    QLinearGradient metal(ink.topLeft(), ink.bottomLeft());
    metal.setStops({{0, tone.top}, {0.5, tone.middle}, {1, tone.bottom}});
    const auto pen = [](const QBrush& brush, double width) {
        return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    // Each layer covers part of the one before: of the 4.5 that the outline adds outside the
    // letter, the metal stroke hides 1.5.
    painter.strokePath(word.translated(0, kShadowDrop), pen(QColor(0, 0, 0, 90), kOutline));
    painter.strokePath(word, pen(QColor(tone.outline), kOutline));
    painter.strokePath(word, pen(metal, kWeight));
    painter.fillPath(word, metal);
    return image;
}

class PaintedImages : public QQuickImageProvider {
public:
    using Paint = QImage (*)(const QString& id, QSize size);

    explicit PaintedImages(Paint paint) : QQuickImageProvider(Image), paint_(paint) {}

    // Qt may call this off the main thread, so a painter should keep to locals and constants.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QImage image = paint_(id, requestedSize);
        if (size) *size = image.size();
        return image;
    }

private:
    Paint paint_;
};

}  // namespace

void AddArtProviders(QQmlEngine& engine) {
    engine.addImageProvider("icon", new PaintedImages(PaintIcon));
    engine.addImageProvider("word", new PaintedImages(PaintWord));
}

}  // namespace window
