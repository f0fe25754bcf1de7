#pragma once

#include <QTimer>

#include "scene/Runtime.h"

namespace window {

/// Runs frames on the real clock at the display's target rate, and turns SIGTERM and SIGINT into an orderly quit.
class FrameLoop {
public:
    explicit FrameLoop(scene::Runtime& runtime);

private:
    void Tick();

    scene::Runtime& runtime_;
    QTimer timer_;
};

}  // namespace window
