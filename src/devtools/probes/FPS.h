#pragma once

#include "scene/widgets/Widgets.h"

namespace devtools {

/// The frame-rate counter: it reads out twice a second, for as long as developer mode is on.
class FPS : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, fps)

protected:
    void Update() override;

private:
    int _frameCount = 0;
    double _prevTime = 0;
};

}  // namespace devtools
