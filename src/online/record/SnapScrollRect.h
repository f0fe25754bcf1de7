#pragma once

#include <QPointF>

#include "scene/Object.h"

namespace online {

/// A grid of pages that follow a finger and come to rest on a whole page.
class SnapScrollRect : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(int, hIndex, HIndex)
    SCENE_PROPERTY(int, hPageNum, HPageNum, 3)
    SCENE_PROPERTY(int, vIndex, VIndex)
    SCENE_PROPERTY(int, vPageNum, VPageNum)
    // In pages from the first. An axis with fewer than two pages stays put.
    SCENE_PROPERTY(double, hPosition, HPosition)
    SCENE_PROPERTY(double, vPosition, VPosition)

public:
    static constexpr double smoothness = 7;
    /// The part of a page that a drag must cover to turn it.
    static constexpr double scrollWeight = 0.1;

    /// Glides to that page, or to the nearest one there is.
    void ScrollTo(int hIndex, int vIndex);
    bool GetDragging() const { return dragging_; }

    Q_INVOKABLE void OnBeginDrag();
    /// How far, in pages, the content has been pulled towards the last page since the drag began.
    Q_INVOKABLE void OnDrag(double hPages, double vPages = 0);
    Q_INVOKABLE void OnEndDrag();

protected:
    void Update() override;
    void OnDisable() override { dragging_ = false; }

private:
    bool dragging_ = false;
    QPointF dragOrigin_;
};

}  // namespace online
