#include "online/list/InfiniteScroll.h"

#include <algorithm>
#include <cmath>

namespace online {
namespace {

/// How many rows may lie behind the view before the first is taken to the other end.
constexpr int kRowsBehind = 2;

}  // namespace

InfiniteScroll::InfiniteScroll(Prototype itemPrototype, double itemScale, int instantateItemCount, Direction direction)
    : itemScale(itemScale),
      instantateItemCount(instantateItemCount),
      direction(direction),
      itemPrototype_(std::move(itemPrototype)) {}

void InfiniteScroll::AddController(std::unique_ptr<IInfiniteScrollSetup> controller) {
    controllers_.push_back(std::move(controller));
}

void InfiniteScroll::Subscribe(IInfiniteScrollSetup& controller) {
    connect(this, &InfiniteScroll::onUpdateItem, this,
            [&controller](int index, ScrollRow* row) { controller.OnUpdateItem(index, *row); });
}

void InfiniteScroll::Start() {
    for (int index = 0; index < instantateItemCount; ++index) {
        ScrollRow* row = rows->Adopt(itemPrototype_());
        row->setObjectName(QString::number(index));
        row->SetOffset(itemScale * index);
        itemList_.push_back(row);
        for (const auto& controller : controllers_) controller->OnUpdateItem(index, *row);
    }
    for (const auto& controller : controllers_) controller->OnPostSetupItems(*this);
    Recycle();
}

// The object stays in memory until its screen goes; the controllers' data, which may be large, need not.
void InfiniteScroll::OnDestroy() {
    itemList_.clear();
    controllers_.clear();
}

void InfiniteScroll::ScrollTo(double distance) {
    distance_ = distance;
    Recycle();
}

void InfiniteScroll::Recycle() {
    if (itemList_.empty()) return;
    const double passed = distance_ / itemScale;
    const int first = std::clamp(currentItemNo_, int(std::ceil(passed)) - kRowsBehind, int(std::floor(passed)));

    // A leap, such as a drag of the scroll bar, skips whole rounds of the rows instead of filling in every index.
    const int rounds = (first - currentItemNo_) / instantateItemCount;
    currentItemNo_ += (rounds - std::clamp(rounds, -1, 1)) * instantateItemCount;
    while (currentItemNo_ < first) {
        std::ranges::rotate(itemList_, itemList_.begin() + 1);
        Place(*itemList_.back(), currentItemNo_++ + instantateItemCount);
    }
    while (currentItemNo_ > first) {
        std::ranges::rotate(itemList_, itemList_.end() - 1);
        Place(*itemList_.front(), --currentItemNo_);
    }
}

void InfiniteScroll::Place(ScrollRow& row, int index) {
    row.SetOffset(itemScale * index);
    Q_EMIT onUpdateItem(index, &row);
}

}  // namespace online
