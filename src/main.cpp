#include <QGuiApplication>
#include <cstdio>

#include "app/Application.h"
#include "platform/Log.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/OnlyCopy.h"
#include "window/FrameLoop.h"
#include "window/Window.h"

int main(int argc, char** argv) {
    platform::DesktopPlatform::IgnoreRelativeFolders();
    window::Window::PrepareProcess();
    const QGuiApplication process(argc, argv);

    // Before any file is read: a second copy would register a second account and write over the first one's files.
    platform::OnlyCopy copy(platform::DesktopPlatform::DataFolder());
    if (!copy.Held()) {
        if (copy.ShowRunning()) return EXIT_SUCCESS;
        std::fputs("The game is already running on this data folder, and it did not answer. Close it first.\n", stderr);
        // Where a player who launched it from a menu sees it.
        platform::DesktopNotifications::PostNow(platform::Device::kProductName,
                                                "ゲームはすでに起動していますが、応答がありません。"
                                                "起動中のゲームを閉じてから、もう一度起動してください。");
        return EXIT_FAILURE;
    }
    QWindow* shown = nullptr;
    copy.OnShowAsked([&shown] {
        platform::Log("Another launch brings this window to the front.");
        if (!shown) return;  // it is about to be shown
        shown->setWindowStates(shown->windowStates() & ~Qt::WindowMinimized);
        shown->raise();
        shown->requestActivate();
    });

    const platform::DesktopPlatform desktop;
    app::Application application(scene::SceneName::Main);
    const window::Window window(application);
    if (!window.Surface()) return EXIT_FAILURE;
    shown = window.Surface();

    const window::FrameLoop frames(application.Runtime());
    return QGuiApplication::exec();
}
