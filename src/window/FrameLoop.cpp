#include "window/FrameLoop.h"

#include <QCoreApplication>
#include <QThread>
#include <csignal>

#include "platform/Platform.h"

namespace window {
namespace {

/// While the app is paused, a tick only looks whether it should quit.
constexpr int kPausedTickMilliseconds = 100;

volatile std::sig_atomic_t quitSignalled = 0;

scene::Runtime* quitsOnLostDisplay = nullptr;
QtMessageHandler passOn = nullptr;

/// When the display goes away Qt says so, on the main thread, and then ends the process with `exit()`: no quit is
/// signalled, so the game quits here, between the two.
void HearQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (passOn) passOn(type, context, message);
    if (!quitsOnLostDisplay || !message.startsWith("The X11 connection broke")) return;
    if (QThread::currentThread() != qApp->thread()) return;
    scene::Runtime& runtime = *std::exchange(quitsOnLostDisplay, nullptr);
    platform::Log("The display has gone: the game saves and ends.");
    runtime.Quit();
}

}  // namespace

FrameLoop::FrameLoop(scene::Runtime& runtime) : runtime_(runtime) {
    // SIGHUP is a closed terminal, or the session's end.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &runtime, &scene::Runtime::Quit);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { quitsOnLostDisplay = nullptr; });
    quitsOnLostDisplay = &runtime;
    passOn = qInstallMessageHandler(HearQt);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Tick(); });
    timer_.start(0);
}

FrameLoop::~FrameLoop() {
    quitsOnLostDisplay = nullptr;
    qInstallMessageHandler(passOn);
}

void FrameLoop::Tick() {
    if (quitSignalled) return QCoreApplication::exit();
    const int interval = runtime_.IsPaused() ? kPausedTickMilliseconds : 1000 / platform::Screen().targetFrameRate;
    if (timer_.interval() != interval) timer_.setInterval(interval);
    runtime_.Frame();
}

}  // namespace window
