#pragma once

#include <cstdint>

#include "scene/Routine.h"

namespace scene {

/// The runtime's record of one started routine, with the routines that it awaits.
struct Task {
    Task(Object& host, Routine routine);

    /// Whether the wait is over in the given phase of the present frame.
    bool IsDue(bool endOfFrame) const;
    void Resume() { innermost.resume(); }

    Object& host;
    Routine routine;
    Routine::Frame innermost;
    /// A routine may be stopped from within, so ending it only sets this; its frames go at the next sweep.
    bool ended = false;

    Wait::Kind waitKind = Wait::Kind::NextFrame;
    std::int64_t waitFrame = 0;
    double deadline = 0;
    std::function<bool()> condition;
};

}  // namespace scene
