/*
 * Steps the runtime frame by frame, moving the virtual clock on by a sixtieth of a second before
 * each one.
 */
#include "scene/Simulation.h"

#include <cmath>

namespace scene {
namespace {

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Simulation::kFrameSeconds));
}

}  // namespace

void Simulation::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        device.virtualHttp->FinishTransfers();
        device.virtualClock->Advance(kFrameSeconds);
        Runtime::Current().Frame();
        AfterFrame();
    }
}

void Simulation::RunFor(double realSeconds) {
    Step(FramesIn(realSeconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double realSeconds) {
    // Asked before the first step and again after the last: 0.05 seconds allow 3 steps and 4
    // questions.
    for (int left = FramesIn(realSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

}  // namespace scene
