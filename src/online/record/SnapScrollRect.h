#pragma once

#include "scene/Object.h"

namespace online {

/// Pages side by side that follow a finger and come to rest on a whole page.
class SnapScrollRect : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(int, hIndex, HIndex)
    SCENE_PROPERTY(int, hPageNum, HPageNum, 3)
    /// In pages from the first.
    SCENE_PROPERTY(double, position, Position)

public:
    static constexpr double smoothness = 7;
    /// The part of a page that a drag must cover to turn it.
    static constexpr double scrollWeight = 0.1;

    /// Glides to that page, or to the nearest one there is.
    void ScrollTo(int index);
    bool GetDragging() const { return dragging_; }

    Q_INVOKABLE void OnBeginDrag();
    /// `pages` is how far the content has been pulled towards the last page since the drag began.
    Q_INVOKABLE void OnDrag(double pages);
    Q_INVOKABLE void OnEndDrag();

protected:
    void Update() override;
    void OnDisable() override { dragging_ = false; }

private:
    bool dragging_ = false;
    double dragOrigin_ = 0;
};

}  // namespace online
