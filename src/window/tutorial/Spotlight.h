#pragma once

#include <QMatrix4x4>
#include <QQuickPaintedItem>

namespace window {

/// Dims a screen but for the things that a lesson points at, frames those, and finds a place for the lesson's card that
/// covers none of them. As a `containmentMask` it holds everything except the targets.
class Spotlight : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The item that shows the things, and the way from table space to its coordinates.
    Q_PROPERTY(QQuickItem* stage MEMBER stage_ NOTIFY aimed)
    Q_PROPERTY(QMatrix4x4 toScreen MEMBER toScreen_ NOTIFY aimed)
    /// As shell/tutorial/TutorialMarks.h gives them.
    Q_PROPERTY(QVariantList marks MEMBER marks_ NOTIFY aimed)
    Q_PROPERTY(QVariantList targets MEMBER targets_ NOTIFY aimed)
    /// The names of items that the card and the pointer cover only if they must.
    Q_PROPERTY(QStringList spared MEMBER spared_ NOTIFY aimed)
    /// The names of items that tell what a lesson is about, which the pointer covers only if it cannot help it.
    Q_PROPERTY(QStringList clearOfPointer MEMBER clearOfPointer_ NOTIFY aimed)
    Q_PROPERTY(QSizeF cardSize MEMBER cardSize_ NOTIFY aimed)
    Q_PROPERTY(QColor shade MEMBER shade_ NOTIFY aimed)
    Q_PROPERTY(QColor frameColor MEMBER frameColor_ NOTIFY aimed)

    Q_PROPERTY(QPointF cardPosition READ CardPosition NOTIFY placed)
    /// The first target; empty when there is none.
    Q_PROPERTY(QRectF targetFrame READ TargetFrame NOTIFY placed)
    /// The room of the pointer at the first target, hop included, and the turn of its arrow: 0 from above, 90 from the
    /// right, -90 from the left, 180 from below.
    Q_PROPERTY(QRectF pointerFrame READ PointerFrame NOTIFY placed)
    Q_PROPERTY(int pointerAngle READ PointerAngle NOTIFY placed)
    /// The pointer's round arrow, and how far it hops towards the target.
    Q_PROPERTY(qreal pointerSize READ PointerSize CONSTANT)
    Q_PROPERTY(qreal pointerHop READ PointerHop CONSTANT)

public:
    static constexpr qreal kPointerSize = 28;
    static constexpr qreal kPointerHop = 8;

    Spotlight();

    QPointF CardPosition() const { return cardPosition_; }
    QRectF TargetFrame() const { return targetFrames_.value(0); }
    QRectF PointerFrame() const { return pointerFrame_; }
    int PointerAngle() const { return pointerAngle_; }
    static qreal PointerSize() { return kPointerSize; }
    static qreal PointerHop() { return kPointerHop; }
    /// One for each mark, empty where nothing of it is in sight; and one for each target in sight.
    const QList<QRectF>& MarkFrames() const { return markFrames_; }
    const QList<QRectF>& TargetFrames() const { return targetFrames_; }

    void paint(QPainter* painter) override;
    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void aimed();
    void placed();

protected:
    void updatePolish() override;

private:
    /// A tile of the hand is shown twice over: by the place that takes its touches, and by the picture in that.
    enum class Depth { Outermost, Innermost };

    QRectF Frame(const QVariantList& things, Depth depth) const;
    QList<QRectF> Frames(const QStringList& names) const;
    void PlacePointer();
    void PlaceCard();

    QQuickItem* stage_ = nullptr;
    QMatrix4x4 toScreen_;
    QVariantList marks_;
    QVariantList targets_;
    QStringList spared_;
    QStringList clearOfPointer_;
    QSizeF cardSize_;
    QColor shade_;
    QColor frameColor_;

    QList<QRectF> markFrames_;
    QList<QRectF> targetFrames_;
    QRectF pointerFrame_;
    int pointerAngle_ = 0;
    QPointF cardPosition_;
    bool reaimed_ = true;
};

}  // namespace window
