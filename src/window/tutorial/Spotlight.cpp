#include "window/tutorial/Spotlight.h"

#include <QPainter>
#include <QQuickWindow>
#include <limits>

namespace window {
namespace {

constexpr qreal kFrameRadius = 5;
constexpr qreal kFrameWidth = 2.5;
/// Between the card and the screen's edge, and between the card and a frame.
constexpr qreal kEdge = 8;
constexpr qreal kClearance = 14;
constexpr qreal kPlacingStep = 4;
/// The pointer is a round arrow that hops towards the first target and back.
constexpr qreal kPointerSize = Spotlight::kPointerSize;
constexpr qreal kPointerReach = Spotlight::kPointerSize + Spotlight::kPointerHop;
constexpr qreal kPointerGap = 3;

bool Shows(const QQuickItem& item, const QVariant& thing) {
    if (thing.typeId() == QMetaType::QString) return item.objectName() == thing.toString();
    const auto* object = thing.value<QObject*>();
    return item.property("item").value<QObject*>() == object || item.property("model").value<QObject*>() == object;
}

/// The first visible item under `parent` that shows the thing.
QQuickItem* ViewOf(const QVariant& thing, const QQuickItem& parent) {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible()) continue;
        if (QQuickItem* view = Shows(*child, thing) ? child : ViewOf(thing, *child)) return view;
    }
    return nullptr;
}

QRectF Grown(const QRectF& rect, qreal by) {
    return rect.adjusted(-by, -by, by, by);
}

qreal Covered(const QRectF& card, const QList<QRectF>& rects) {
    qreal area = 0;
    for (const QRectF& rect : rects) area += (card & rect).width() * (card & rect).height();
    return area;
}

/// Where the pointer hops when it comes from above the target, or from the side that `angle` turns that to.
QRectF PointerRoom(const QRectF& target, int angle) {
    const qreal across = target.center().x() - kPointerSize / 2;
    const qreal down = target.center().y() - kPointerSize / 2;
    switch (angle) {
        case 90: return {target.right() + kPointerGap, down, kPointerReach, kPointerSize};
        case -90: return {target.left() - kPointerGap - kPointerReach, down, kPointerReach, kPointerSize};
        case 180: return {across, target.bottom() + kPointerGap, kPointerSize, kPointerReach};
        default: return {across, target.top() - kPointerGap - kPointerReach, kPointerSize, kPointerReach};
    }
}

}  // namespace

// What is pointed at slides, bobs and scrolls without telling anybody, so every drawn frame looks again.
Spotlight::Spotlight() {
    setAntialiasing(true);
    const auto reaim = [this] {
        reaimed_ = true;
        polish();
    };
    connect(this, &Spotlight::aimed, this, reaim);
    connect(this, &QQuickItem::widthChanged, this, reaim);
    connect(this, &QQuickItem::heightChanged, this, reaim);
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        if (window)
            connect(window, &QQuickWindow::afterAnimating, this, &Spotlight::updatePolish, Qt::UniqueConnection);
    });
}

QRectF Spotlight::Frame(const QVariantList& things, Depth depth) const {
    QPolygonF outline;
    for (const QVariant& thing : things) {
        if (thing.typeId() == QMetaType::QVector3D) {
            outline << mapFromItem(stage_, toScreen_.map(thing.value<QVector3D>()).toPointF());
        } else if (const QQuickItem* view = ViewOf(thing, *stage_)) {
            if (const QQuickItem* inner = depth == Depth::Innermost ? ViewOf(thing, *view) : nullptr) view = inner;
            outline << QPolygonF(mapRectFromItem(view, view->boundingRect()));
        }
    }
    if (outline.isEmpty()) return {};
    // Groups of tiles in a row need a gap between their frames; all else gets some air.
    const bool inRow = depth == Depth::Innermost && (things[0].metaType().flags() & QMetaType::PointerToQObject);
    const qreal across = inRow ? -kFrameWidth : kFrameWidth;
    return outline.boundingRect().adjusted(-across, -kFrameWidth, across, kFrameWidth) &
           Grown(boundingRect(), -kFrameWidth);
}

void Spotlight::updatePolish() {
    if (!stage_ || !isVisible()) return;
    QList<QRectF> marks;
    QList<QRectF> targets;
    for (const QVariant& mark : marks_) marks << Frame(mark.toList(), Depth::Innermost);
    for (const QVariant& target : targets_) targets << Frame(target.toList(), Depth::Outermost);
    targets.removeIf([](const QRectF& frame) { return frame.isEmpty(); });
    if (!reaimed_ && marks == markFrames_ && targets == targetFrames_) return;

    markFrames_ = marks;
    targetFrames_ = targets;
    PlacePointer();
    // The card stays where it is while a tile bobs beside it.
    const QList<QRectF> shown = marks + targets + QList{pointerFrame_};
    if (std::exchange(reaimed_, false) || Covered({cardPosition_, cardSize_}, shown) > 0) PlaceCard();
    update();
    Q_EMIT placed();
}

QList<QRectF> Spotlight::Frames(const QStringList& names) const {
    QList<QRectF> frames;
    for (const QString& name : names) frames << Frame({name}, Depth::Outermost);
    frames.removeIf([](const QRectF& frame) { return frame.isEmpty(); });
    return frames;
}

// From above, unless that covers what the lesson is about or leaves the screen; else from the left, the right or below.
void Spotlight::PlacePointer() {
    pointerFrame_ = {};
    pointerAngle_ = 0;
    if (targetFrames_.isEmpty()) return;
    QList<QRectF> avoided = markFrames_ + targetFrames_ + Frames(clearOfPointer_);
    avoided.removeIf([](const QRectF& frame) { return frame.isEmpty(); });
    const QList<QRectF> spared = Frames(spared_);
    qreal best = std::numeric_limits<qreal>::infinity();
    for (const int angle : {0, -90, 90, 180}) {
        const QRectF place = PointerRoom(targetFrames_[0], angle);
        const qreal outside = place.width() * place.height() - Covered(place, {boundingRect()});
        const qreal cost = 1000 * (outside + Covered(place, avoided)) + Covered(place, spared);
        if (cost >= best) continue;
        best = cost;
        pointerFrame_ = place;
        pointerAngle_ = angle;
    }
}

// Of all places, the one that covers no frame, then the least of what is spared, then lies nearest to the first frame.
void Spotlight::PlaceCard() {
    QList<QRectF> frames = targetFrames_;
    frames << pointerFrame_ << markFrames_;
    frames.removeIf([](const QRectF& frame) { return frame.isEmpty(); });
    const QList<QRectF> spared = Frames(spared_);

    const QRectF room = Grown(boundingRect(), -kEdge);
    const qreal focus = frames.value(0, room).center().y();
    const qreal centred = room.center().x() - cardSize_.width() / 2;
    qreal best = std::numeric_limits<qreal>::infinity();
    for (const qreal x : {centred, room.left(), room.right() - cardSize_.width()}) {
        for (qreal y = room.top(); y + cardSize_.height() <= room.bottom(); y += kPlacingStep) {
            const QRectF card({x, y}, cardSize_);
            const qreal cost = 1000 * Covered(card, frames) + Covered(Grown(card, kClearance), frames) +
                               Covered(card, spared) / 50 + std::abs(card.center().y() - focus) +
                               3 * std::abs(x - centred);
            if (cost >= best) continue;
            best = cost;
            cardPosition_ = card.topLeft();
        }
    }
}

void Spotlight::paint(QPainter* painter) {
    QList<QRectF> frames = markFrames_ + targetFrames_;
    frames.removeIf([](const QRectF& frame) { return frame.isEmpty(); });
    const auto drawFrames = [&](const QPen& pen, const QBrush& brush) {
        painter->setPen(pen);
        painter->setBrush(brush);
        for (const QRectF& frame : frames) painter->drawRoundedRect(frame, kFrameRadius, kFrameRadius);
    };
    painter->fillRect(boundingRect(), shade_);
    painter->setCompositionMode(QPainter::CompositionMode_Clear);
    drawFrames(Qt::NoPen, Qt::black);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A dark edge keeps the frame apart from the pale tiles.
    drawFrames(QPen(QColor(shade_.rgb()), 2 * kFrameWidth), Qt::NoBrush);
    drawFrames(QPen(frameColor_, kFrameWidth), Qt::NoBrush);
}

bool Spotlight::contains(const QPointF& point) const {
    return boundingRect().contains(point) &&
           std::ranges::none_of(targetFrames_, [&](const QRectF& frame) { return frame.contains(point); });
}

}  // namespace window
