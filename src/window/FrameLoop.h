#pragma once

#include <QTimer>

#include "scene/Runtime.h"

namespace window {

/// Runs frames on the real clock at the display's target rate, and turns SIGTERM, SIGINT, SIGHUP and the loss of the
/// display into an orderly quit.
class FrameLoop {
public:
    explicit FrameLoop(scene::Runtime& runtime);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

private:
    void Tick();

    scene::Runtime& runtime_;
    QTimer timer_;
};

}  // namespace window
