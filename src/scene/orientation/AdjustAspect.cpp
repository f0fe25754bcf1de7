/*
 * Fits a picture of a given shape into the display and hands the camera its place as centred
 * fractions.
 */
#include "scene/orientation/AdjustAspect.h"

#include "platform/Platform.h"

namespace scene {

void AdjustAspect::Adjust(Camera* camera, double width, double height) {
    if (!camera) return platform::Log("cameraが設定されていません。");
    const QSizeF display = platform::Screen().Size();
    // Without a real display or shape there is no ratio to fit, and the camera keeps its viewport.
    if (display.isEmpty() || width <= 0 || height <= 0) return;

    const QSizeF picture = QSizeF(width, height).scaled(display, Qt::KeepAspectRatio);
    const double vx = picture.width() / display.width();
    const double vy = picture.height() / display.height();
    // For 9:16 on a 1000 x 1000 display, vx is 0.5625 and the left margin 0.21875.
    camera->SetViewport({(1 - vx) / 2, (1 - vy) / 2, vx, vy});
}

void AdjustAspect::Adjust(Object& holder, double width, double height) {
    Adjust(holder.Find<Camera>(), width, height);
}

void AdjustAspect::Reset() {
    if (!target) target = qobject_cast<Camera*>(Parent());
    Adjust(target, width, height);
}

}  // namespace scene
