#pragma once

#include "platform/virtual/VirtualPlatform.h"
#include "scene/Runtime.h"

namespace scene {

/// Runs the current `Runtime` on a virtual platform, as fast as the machine allows. For tests and tools.
class Simulation {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Simulation(std::uint32_t seed = 1) : device(seed) {}
    virtual ~Simulation() = default;

    void Step(int frames = 1);
    void RunFor(double realSeconds);
    /// Steps until the condition holds; false when it still does not after `realSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double realSeconds = 60);

    platform::VirtualPlatform device;

protected:
    virtual void AfterFrame() {}
};

}  // namespace scene
