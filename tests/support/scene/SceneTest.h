#pragma once

#include <gmock/gmock.h>

#include "scene/Simulation.h"
#include "support/Printers.h"

/// A fresh run on a virtual device, with an empty screen loaded.
class SceneTest : public testing::Test, public scene::Simulation {
protected:
    SceneTest() { Relaunch(); }

    /// Ends the run and begins another on the same device: saved values and files stay, all else is forgotten.
    void Relaunch() {
        runtime.emplace([this](scene::SceneName name) { return compose(name); });
        runtime->Load(scene::SceneName::Main);
        Step();
    }

    /// Adds an object to the screen. It wakes at once, and starts with the next step.
    template <class T, class... Args>
    T& Mount(Args&&... args) {
        return *runtime->Screen()->Add<T>(std::forward<Args>(args)...);
    }

    scene::Runtime::Composer compose = [](scene::SceneName) { return std::make_unique<scene::Object>(); };
    std::optional<scene::Runtime> runtime;
};
