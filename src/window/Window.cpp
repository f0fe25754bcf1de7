#include "window/Window.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>

#include "platform/Platform.h"
#include "window/kit/ArtProviders.h"

namespace window {

void Window::PrepareProcess() {
    // One thread: the frame loop sets the pace, and a picture is drawn only when something has changed.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format;
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication::setApplicationName("miruteo");
    QGuiApplication::setDesktopFileName("miruteo");
}

Window::Window(app::Application& application) : runtime_(application.Runtime()) {
    QQmlEngine::setObjectOwnership(&application, QQmlEngine::CppOwnership);
    // The text face lacks ★ and the arrows, which would otherwise be borrowed from the brush face, far too small.
    QFont::insertSubstitution("M PLUS 2", "DejaVu Sans");
    AddArtProviders(engine_);
    engine_.addImportPath("qrc:/qml");
    engine_.load(QUrl("qrc:/qml/Miruteo/MainWindow.qml"));
    surface_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
    if (!surface_) return;

    platform::Display& display = platform::Screen();
    connect(&display, &platform::Display::resized, surface_, qOverload<const QSize&>(&QWindow::resize));
    connect(surface_, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        runtime_.SetPaused(state == Qt::WindowMinimized);
        platform::Speaker().SetPaused(state == Qt::WindowMinimized);
    });
    surface_->installEventFilter(this);
    surface_->setIcon(QIcon(":/assets/icon.svg"));
    surface_->resize(display.Size());
    surface_->show();
}

bool Window::eventFilter(QObject*, QEvent* event) {
    scene::FrameInput& input = runtime_.nextInput;
    switch (event->type()) {
        case QEvent::Resize: platform::Screen().Resize(surface_->size()); break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: input.pointerDown = true; break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd: input.pointerUp = true; break;
        case QEvent::KeyPress:
            if (const auto* press = static_cast<QKeyEvent*>(event); !press->isAutoRepeat()) {
                input.back |= press->key() == Qt::Key_Escape || press->key() == Qt::Key_Back;
                input.keysDown.push_back(static_cast<Qt::Key>(press->key()));
            }
            break;
        default: break;
    }
    return false;
}

}  // namespace window
