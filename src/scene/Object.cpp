/*
 * Runs the life of a node in the scene tree. An object is live when it and its ancestors are
 * active up to a root; `live_` caches that, and `Refresh` recomputes it after a change of
 * `active_` or parent. The flags of the subtree are settled first, then the hooks run, and these
 * may change the tree again. Once `Items` has made a model, each change to `children_` is
 * bracketed by its notifications.
 */
#include "scene/Object.h"

#include <algorithm>

#include "scene/ChildModel.h"
#include "scene/Runtime.h"

namespace scene {

Object::~Object() {
    StopAllRoutines();
}

bool Object::IsRunning() const {
    return live_ && !Runtime::Current().IsLeaving(*this);
}

void Object::SetActive(bool active) {
    if (active_ == active || destroyed_) return;
    active_ = active;
    Q_EMIT activeChanged();
    Refresh();
}

QAbstractItemModel* Object::Items() {
    // Made on first request and owned by this object through Qt's parent link.
    if (!items_) items_ = new ChildModel(*this);
    return items_;
}

int Object::SiblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::Detach() {
    if (!parent_) return;
    // The row must be found while `parent_` is still set.
    const int row = SiblingIndex();
    Object& parent = *std::exchange(parent_, nullptr);
    if (parent.items_) parent.items_->beginRemoveRows({}, row, row);
    parent.children_.erase(parent.children_.begin() + row);
    if (parent.items_) parent.items_->endRemoveRows();
}

void Object::SetParent(Object* parent) {
    if (destroyed_ || parent == parent_) return;
    // `Refresh` waits until the new parent is in place, so a move between two live parents fires
    // no hooks.
    Detach();
    parent_ = parent;
    setParent(parent);
    const int row = static_cast<int>(parent->children_.size());
    if (parent->items_) parent->items_->beginInsertRows({}, row, row);
    parent->children_.push_back(this);
    if (parent->items_) parent->items_->endInsertRows();
    // `Refresh` reports nothing when liveness stays the same, so the move of a live object is
    // announced here.
    if (live_) Runtime::Current().TreeChanged();
    Refresh();
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Object*>& siblings = parent_->children_;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Qt counts the target in rows as they stand before the move: taking row 0 to 2 passes 3,
    // taking row 2 to 0 passes 0.
    if (parent_->items_) parent_->items_->beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    if (parent_->items_) parent_->items_->endMoveRows();
    if (live_) Runtime::Current().TreeChanged();
}

void Object::KeepAcrossLoads() {
    SetParent(&Runtime::Current().KeptRoot());
}

void Object::Destroy() {
    if (destroyed_) return;
    SetActive(false);
    if (destroyed_) return;  // by one of its own hooks
    Detach();
    Refresh();  // a hook may have switched it on again
    Runtime::Current().Bury(*this);
    MarkDestroyed();
}

void Object::DestroyChildren() {
    // Iterates over a copy, since `Destroy` erases the child from `children_`.
    for (Object* child : std::vector(children_)) child->Destroy();
}

void Object::MarkDestroyed() {
    if (std::exchange(destroyed_, true)) return;
    if (awake_) OnDestroy();
    for (Object* child : std::vector(children_)) child->MarkDestroyed();
}

// All flags are settled before the first hook runs, so a hook finds the whole subtree in its new state.
void Object::Refresh() {
    std::vector<Object*> changed;
    SpreadLiveness(changed);
    if (changed.empty()) return;
    Runtime::Current().TreeChanged();
    for (Object* object : changed) object->RunHooks();
}

void Object::SpreadLiveness(std::vector<Object*>& changed) {
    const bool live = active_ && (parent_ ? parent_->live_ : root_);
    // Children look no higher than this flag, so when it is unchanged the whole subtree can be
    // skipped.
    if (live == live_) return;
    live_ = live;
    if (!live) StopAllRoutines();
    changed.push_back(this);
    for (Object* child : children_) child->SpreadLiveness(changed);
}

// An earlier hook may have switched this object again, so each step looks at the present state.
void Object::RunHooks() {
    if (live_ && !std::exchange(awake_, true)) Awake();
    // `enabled_` is the state last reported. If `Awake` switched the object off, both flags are
    // false here and `OnEnable` is skipped.
    if (live_ != enabled_) {
        enabled_ = live_;
        enabled_ ? OnEnable() : OnDisable();
    }
    Q_EMIT liveChanged();
}

RoutineHandle Object::StartRoutine(Routine routine) {
    if (!live_) return {};
    // Finished handles are dropped at each start, or they would pile up until `StopAllRoutines`.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Runtime::Current().Launch(*this, std::move(routine));
}

void Object::StopAllRoutines() {
    for (RoutineHandle& handle : routines_) handle.Stop();
    routines_.clear();
}

}  // namespace scene
