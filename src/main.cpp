#include <QGuiApplication>

#include "app/Application.h"
#include "platform/desktop/DesktopPlatform.h"
#include "window/FrameLoop.h"
#include "window/Window.h"

int main(int argc, char** argv) {
    window::Window::PrepareProcess();
    const QGuiApplication process(argc, argv);

    const platform::DesktopPlatform desktop;
    app::Application application(scene::SceneName::Main);
    const window::Window window(application);
    if (!window.Surface()) return EXIT_FAILURE;

    const window::FrameLoop frames(application.Runtime());
    return QGuiApplication::exec();
}
