#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "scene/Object.h"

namespace online {

/// A row of an `InfiniteScroll`.
class ScrollRow : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(double, offset, Offset)  ///< From the start of the list, along its direction.
};

class InfiniteScroll;

/// Fills the rows of an `InfiniteScroll`.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    /// Once, when all the rows exist.
    virtual void OnPostSetupItems(InfiniteScroll& list) = 0;
    /// The index may lie outside the data.
    virtual void OnUpdateItem(int itemCount, ScrollRow& obj) = 0;
};

/// A list of any length made of a fixed number of rows: one that leaves on one side is refilled for the other.
/// The view does the scrolling, and reports it through `ScrollTo`.
class InfiniteScroll : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double itemScale MEMBER itemScale CONSTANT)
    Q_PROPERTY(Direction direction MEMBER direction CONSTANT)
    SCENE_LIST(online::ScrollRow, rows)
    SCENE_PROPERTY(double, length, Length)
    SCENE_PROPERTY(bool, unrestricted, Unrestricted)  ///< It has no ends to spring back from.

public:
    enum class Direction { Vertical, Horizontal };
    Q_ENUM(Direction)
    using Prototype = std::function<std::unique_ptr<ScrollRow>()>;

    /// `itemScale` is the size of a row along the direction.
    InfiniteScroll(Prototype itemPrototype, double itemScale, int instantateItemCount = 9,
                   Direction direction = Direction::Vertical);

    void AddController(std::unique_ptr<IInfiniteScrollSetup> controller);
    /// Has the controller refill each row that moves from now on.
    void Subscribe(IInfiniteScrollSetup& controller);

    /// `distance` is how far the view is from the start of the list.
    Q_INVOKABLE void ScrollTo(double distance);

    const double itemScale;
    const int instantateItemCount;
    const Direction direction;

Q_SIGNALS:
    /// A row has moved to a new index.
    void onUpdateItem(int index, online::ScrollRow* row);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Recycle();
    void Place(ScrollRow& row, int index);

    Prototype itemPrototype_;
    std::vector<std::unique_ptr<IInfiniteScrollSetup>> controllers_;
    /// The rows in the order shown, the first at index `currentItemNo_`.
    std::deque<ScrollRow*> itemList_;
    int currentItemNo_ = 0;
    double distance_ = 0;
};

}  // namespace online
