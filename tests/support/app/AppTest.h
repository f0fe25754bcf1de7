#pragma once

#include <gmock/gmock.h>

#include "app/Application.h"
#include "scene/Simulation.h"
#include "support/Printers.h"

/// The whole app on a virtual device, without a window. Prepare `device`, then `Launch`.
class AppTest : public testing::Test, public scene::Simulation {
protected:
    /// The device has seen the tutorials' recommendation, which would otherwise cover the first title of every test.
    AppTest();
    void TearDown() override { Kill(); }

    /// Starts the app and runs until its first screen change is over.
    void Launch();
    /// Ends the app as closing its window does.
    void Quit();
    /// Ends the app without any notice. Saved values and files stay.
    void Kill();
    void Restart();

    /// Changes the screen, and runs until the fade is over.
    void Open(scene::SceneName name);
    void FinishSceneChange();
    scene::SceneName ActiveScene() const { return scene::Runtime::Current().ActiveScene(); }

    /// The first object of a type on the screen, the screen itself included, or else among the kept objects.
    template <class T>
    T& Find() {
        T* found = app->Runtime().Screen()->Find<T>();
        if (!found) found = app->Runtime().KeptRoot().Find<T>();
        if (!found) throw std::runtime_error(NameOf(ActiveScene()).toStdString() + " has no " + typeid(T).name());
        return *found;
    }

    virtual void AfterLaunch() {}
    virtual void BeforeExit() {}

    std::optional<app::Application> app;
};
