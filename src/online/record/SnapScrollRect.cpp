/*
 * Moves a scroll position that is measured in pages. During a drag the position follows from where
 * the drag began; otherwise Update glides it towards the target index, which ScrollTo sets at
 * once.
 */
#include "online/record/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "scene/Runtime.h"

namespace online {
namespace {

template <class Number>
Number WithinPages(Number position, int pageNum) {
    // With 0 pages the upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow.
    return std::clamp<Number>(position, 0, std::max(0, pageNum - 1));
}

int PageAfterDrag(double position, int index) {
    const double pulled = position - index;
    // Each comparison counts as 0 or 1. From page 1, a position of 1.3 gives 2, 1.05 stays at 1,
    // and 2.6 still gives only 2.
    return index + (pulled >= SnapScrollRect::scrollWeight) - (pulled <= -SnapScrollRect::scrollWeight);
}

double Glide(double position, int index) {
    constexpr double kArrived = 0.001;
    // The cap keeps a long frame from overshooting: 0.2 seconds would give a factor of 1.4.
    const double next = std::lerp(position, index, std::min(1.0, SnapScrollRect::smoothness * scene::Time().realDelta));
    return std::abs(next - index) < kArrived ? index : next;
}

}  // namespace

void SnapScrollRect::ScrollTo(int hIndex, int vIndex) {
    SetHIndex(WithinPages(hIndex, HPageNum()));
    SetVIndex(WithinPages(vIndex, VPageNum()));
}

void SnapScrollRect::OnBeginDrag() {
    dragging_ = true;
    dragOrigin_ = {HPosition(), VPosition()};
}

void SnapScrollRect::OnDrag(double hPages, double vPages) {
    if (!dragging_) return;
    SetHPosition(WithinPages(dragOrigin_.x() + hPages, HPageNum()));
    SetVPosition(WithinPages(dragOrigin_.y() + vPages, VPageNum()));
}

void SnapScrollRect::OnEndDrag() {
    // An end without a begin, or after OnDisable has dropped the drag, changes nothing.
    if (!std::exchange(dragging_, false)) return;
    ScrollTo(PageAfterDrag(HPosition(), HIndex()), PageAfterDrag(VPosition(), VIndex()));
}

void SnapScrollRect::Update() {
    if (dragging_) return;
    SetHPosition(Glide(HPosition(), HIndex()));
    SetVPosition(Glide(VPosition(), VIndex()));
}

}  // namespace online
