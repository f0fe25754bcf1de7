#pragma once

#include "scene/orientation/AdjustAspect.h"

namespace scene {

/// Gives a camera its background colour when the screen starts.
class PlatformBackGroundColorChenge : public Object {
public:
    PlatformBackGroundColorChenge(Camera* camera, const QString& color) : targetCamera(camera), androidColor(color) {}

    QPointer<Camera> targetCamera;
    QString androidColor;

protected:
    void Start() override {
        if (targetCamera) targetCamera->SetBackgroundColor(androidColor);
    }
};

}  // namespace scene
