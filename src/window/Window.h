#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "app/Application.h"

namespace window {

/// Shows the app, and stands in for a phone: its shape is the device's orientation, Escape is the back key and
/// minimising is pause. It runs no frames itself.
class Window : public QObject {
public:
    /// Settings that Qt reads before the first window is made.
    static void PrepareProcess();

    explicit Window(app::Application& application);

    /// Null when the interface could not be loaded.
    QQuickWindow* Surface() const { return surface_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    scene::Runtime& runtime_;
    QQmlApplicationEngine engine_;
    QQuickWindow* surface_ = nullptr;
    /// Gives the memory that a screen change freed back to the system, once the new screen is up.
    QTimer trim_;
};

}  // namespace window
