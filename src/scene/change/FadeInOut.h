#pragma once

#include "scene/Object.h"
#include "scene/change/ISceneLoadEvent.h"

namespace scene::SceneChangeEffect {

/// The overlay that fades over every change of screen.
class FadeInOut : public scene::Object, public ISceneLoadEvent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(double, alpha, Alpha)

public:
    void LoadFirst() override { Begin(1); }
    void LoadStart() override { Begin(0); }
    bool LoadEffectOut() override;
    bool LoadEffectIdle() override { return true; }
    bool LoadEffectIn() override;
    void LoadEnd() override { Destroy(); }

    /// The change of alpha in a frame: a third of a second at 60 frames a second.
    double speed = 1.0 / 20;

private:
    void Begin(double alpha);
};

}  // namespace scene::SceneChangeEffect
