/*
 * Runs routines as chains of coroutine frames that share one Task. Awaiting a routine passes
 * control down to its frame, a Wait parks the innermost frame in the task together with its terms
 * of release, and the end of a frame passes control back up. Later frames resume the innermost
 * frame once IsDue agrees.
 */
#include "scene/Routine.h"

#include "scene/Runtime.h"
#include "scene/Task.h"

namespace scene {
namespace {
// Sixty steps of 1/60 must make a second, however the sum was rounded.
constexpr double kTolerance = 1e-7;
}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const auto& [task, caller] = frame.promise();
    // If the task was stopped while the inner routine ran, the caller stays suspended and its
    // frame goes with the task.
    if (caller && !task->ended) return caller;
    task->ended = true;
    return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    frame_.promise() = {caller.promise().task, caller};
    return frame_;
}

void Wait::await_suspend(Routine::Frame frame) {
    Task& task = *frame.promise().task;
    task.innermost = frame;
    task.waitKind = kind_;
    task.waitFrame = Time().frame;
    task.deadline = (kind_ == Kind::GameTime ? Time().now : Time().realNow) + seconds_ - kTolerance;
    task.condition = std::move(condition_);
}

// Reads the member, because the parameter of the same name has been moved from by now.
Task::Task(Object& host, Routine routine) : host(host), routine(std::move(routine)), innermost(this->routine.frame_) {
    innermost.promise().task = this;
}

bool Task::IsDue(bool endOfFrame) const {
    // Tested before the frame check, so an end-of-frame wait begun during the updates is over in
    // that same frame.
    if (endOfFrame) return waitKind == Wait::Kind::EndOfFrame;
    if (Time().frame == waitFrame) return false;
    switch (waitKind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameTime: return Time().now >= deadline;
        case Wait::Kind::RealTime: return Time().realNow >= deadline;
        case Wait::Kind::Condition: return condition();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() {
    if (const auto task = task_.lock()) task->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace scene
