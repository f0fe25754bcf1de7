#include "window/Window.h"

#include <malloc.h>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>

#include "platform/Platform.h"
#include "window/kit/ArtProviders.h"

namespace window {
namespace {

/// From a screen's load until its first pictures have been drawn, with time to spare.
constexpr int kTrimDelayMilliseconds = 1500;
/// glibc's own threshold before it adjusts it.
constexpr int kMappedFromBytes = 128 * 1024;

}  // namespace

void Window::PrepareProcess() {
    // One thread: the frame loop sets the pace, and a picture is drawn only when something has changed.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt Quick packs small images into one texture, 2048×1024 by default: 8 MB, under software rendering in the
    // process's memory. The game's need less; an image that does not fit gets a texture of its own, drawn the same.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH")) qputenv("QSG_ATLAS_WIDTH", "1024");
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) qputenv("QSG_ATLAS_HEIGHT", "512");
    // Nor do the window and its layers need a depth buffer: without one Qt Quick draws its items in order, as it draws
    // the translucent ones anyway, where it would draw the opaque ones first in a pass of their own. Nearly all that
    // is drawn over the table is translucent. The buffers and the pipelines of that pass were some 8 MB, and frames
    // come no slower. The 3D views keep depth buffers of their own.
    qputenv("QSG_NO_DEPTH_BUFFER", "1");
    // Under software rendering a picture's buffers and their copies are the process's own memory, and many are freed
    // soon after. glibc would raise the size from which it maps such a buffer apart to the largest it saw freed, so
    // that those that follow land in the heap and stay there once freed: some 10 MB by the tenth hand. A fixed
    // threshold gives every large buffer back as it is freed.
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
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

    // A new screen, a new hand's among them, frees most of what the last one held, and the new one's images and
    // pipelines pass through copies that are freed once they are drawn. glibc keeps freed memory for the process,
    // some 20 MB of it at the table; a trim hands it back in one or two milliseconds.
    trim_.setSingleShot(true);
    trim_.setInterval(kTrimDelayMilliseconds);
    // The screen that was left also leaves its script objects to the engine's collector, which frees them, and the
    // memory they held in the heap, only when it next runs: a collection first lets the trim give that back too.
    // The pipelines that the scene graph keeps for every kind of item it has drawn go too, some 6 MB: those of the
    // new screen are made again at its next picture, from the driver's and Qt's caches of compiled shaders.
    trim_.callOnTimeout([this] {
        surface_->releaseResources();
        engine_.collectGarbage();
        malloc_trim(0);
    });
    connect(&runtime_, &scene::Runtime::loaded, &trim_, qOverload<>(&QTimer::start));
    surface_->setIcon(QIcon(":/assets/icon.svg"));
    surface_->resize(display.Size());
    surface_->show();
}

bool Window::eventFilter(QObject*, QEvent* event) {
    scene::FrameInput& input = runtime_.nextInput;
    switch (event->type()) {
        case QEvent::Resize:
            platform::Screen().Resize(surface_->size());
            // Every picture of the new shape is drawn anew, in targets of new sizes.
            trim_.start();
            break;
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
