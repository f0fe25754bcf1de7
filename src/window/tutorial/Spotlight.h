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
    /// The names of items that the card covers only if it must.
    Q_PROPERTY(QStringList spared MEMBER spared_ NOTIFY aimed)
    Q_PROPERTY(QSizeF cardSize MEMBER cardSize_ NOTIFY aimed)
    Q_PROPERTY(QColor shade MEMBER shade_ NOTIFY aimed)
    Q_PROPERTY(QColor frameColor MEMBER frameColor_ NOTIFY aimed)

    Q_PROPERTY(QPointF cardPosition READ CardPosition NOTIFY placed)
    /// The first target; empty when there is none.
    Q_PROPERTY(QRectF targetFrame READ TargetFrame NOTIFY placed)

public:
    Spotlight();

    QPointF CardPosition() const { return cardPosition_; }
    QRectF TargetFrame() const { return targetFrames_.value(0); }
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
    void PlaceCard();

    QQuickItem* stage_ = nullptr;
    QMatrix4x4 toScreen_;
    QVariantList marks_;
    QVariantList targets_;
    QStringList spared_;
    QSizeF cardSize_;
    QColor shade_;
    QColor frameColor_;

    QList<QRectF> markFrames_;
    QList<QRectF> targetFrames_;
    QPointF cardPosition_;
    bool reaimed_ = true;
};

}  // namespace window
