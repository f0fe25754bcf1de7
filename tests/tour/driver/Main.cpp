#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "window/Window.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // The caches of Qt and the graphics driver stay out of the user's folders too.
    const QTemporaryDir scratch;
    qputenv("XDG_CACHE_HOME", scratch.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());

    window::Window::PrepareProcess();
    const QGuiApplication process(argc, argv);
    return RUN_ALL_TESTS();
}
