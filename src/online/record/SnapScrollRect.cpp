#include "online/record/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "scene/Runtime.h"

namespace online {

void SnapScrollRect::ScrollTo(int index) {
    SetHIndex(std::clamp(index, 0, std::max(0, HPageNum() - 1)));
}

void SnapScrollRect::OnBeginDrag() {
    dragging_ = true;
    dragOrigin_ = Position();
}

void SnapScrollRect::OnDrag(double pages) {
    if (dragging_) SetPosition(std::clamp<double>(dragOrigin_ + pages, 0, std::max(0, HPageNum() - 1)));
}

void SnapScrollRect::OnEndDrag() {
    if (!std::exchange(dragging_, false)) return;
    const double pulled = Position() - HIndex();
    ScrollTo(HIndex() + (pulled >= scrollWeight) - (pulled <= -scrollWeight));
}

void SnapScrollRect::Update() {
    constexpr double kArrived = 0.001;
    if (dragging_) return;
    const double next = std::lerp(Position(), HIndex(), std::min(1.0, smoothness * scene::Time().realDelta));
    SetPosition(std::abs(next - HIndex()) < kArrived ? HIndex() : next);
}

}  // namespace online
