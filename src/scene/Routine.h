#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace scene {

class Object;
struct Task;

/// Work that waits: a coroutine which `Object::StartRoutine` runs, or which another routine awaits.
///
///     scene::Routine Toast::Show(QString text) {
///         label->SetText(text);
///         co_await scene::RealSeconds(2);
///         SetActive(false);
///     }
///
/// Take arguments by value, never write a capturing lambda as a coroutine, and keep temporaries that own something out
/// of `co_await` expressions (g++ 12 destroys some of them twice).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Task* task = nullptr;
        Frame caller;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a routine runs it at once, as a part of the caller and on the caller's host.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct Task;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for. Made by the functions below.
class Wait {
public:
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind, double seconds = 0) : kind_(kind), seconds_(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind_(Kind::Condition), condition_(std::move(condition)) {}

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Kind kind_;
    double seconds_ = 0;
    std::function<bool()> condition_;
};

// clang-format off
inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
/// Game time, which follows the time scale. Even a wait of no time lasts until the next frame.
inline Wait Seconds(double seconds) { return Wait(Wait::Kind::GameTime, seconds); }
inline Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealTime, seconds); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Asks once a frame; a condition that already holds does not wait. Capture by reference: the routine's locals live on.
template <class Condition>
Wait Until(Condition condition) { return Wait(std::function<bool()>(std::move(condition))); }
// clang-format on

/// A routine that has been started. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<Task> task_;
};

}  // namespace scene
