#include "window/FrameLoop.h"

#include <QCoreApplication>
#include <csignal>

#include "platform/Platform.h"

namespace window {
namespace {

/// While the app is paused, a tick only looks whether it should quit.
constexpr int kPausedTickMilliseconds = 100;

volatile std::sig_atomic_t quitSignalled = 0;

}  // namespace

FrameLoop::FrameLoop(scene::Runtime& runtime) : runtime_(runtime) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { quitSignalled = 1; });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &runtime, &scene::Runtime::Quit);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Tick(); });
    timer_.start(0);
}

void FrameLoop::Tick() {
    if (quitSignalled) return QCoreApplication::exit();
    const int interval = runtime_.IsPaused() ? kPausedTickMilliseconds : 1000 / platform::Screen().targetFrameRate;
    if (timer_.interval() != interval) timer_.setInterval(interval);
    runtime_.Frame();
}

}  // namespace window
