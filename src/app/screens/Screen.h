#pragma once

#include "scene/orientation/DeviceOrientationDetector.h"
#include "scene/orientation/DeviceorientationFixer.h"

namespace app {

/// What every screen has. The screen `X` is the class `XScreen`, shown by `XScreenView.qml`.
class Screen : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppScreen)

public:
    scene::DeviceorientationFixer* const orientationFixer = Add<scene::DeviceorientationFixer>();
    scene::DeviceOrientationDetector* const orientation = Add<scene::DeviceOrientationDetector>();
};

}  // namespace app
