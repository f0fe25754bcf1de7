#pragma once

#include <functional>

#include "scene/Object.h"

namespace scene {

/// A one-shot animation that game logic may wait for. It is timed here, in game time, and QML draws its `progress`.
/// Declare it with SCENE_HIDDEN.
class AnimationEffect : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(double, progress, Progress)  ///< From 0 to 1.

public:
    explicit AnimationEffect(double seconds = 1) : duration(seconds) {}

    /// Plays from the start. At the end the object is switched off and `endAction` runs, once; it may start another.
    void EffectStart(std::function<void()> endAction = {});

    /// Without one there is no animation, and the effect finishes in its first frame.
    double duration;

protected:
    void OnEnable() override { SetProgress(0); }
    void Update() override;

private:
    void Finish();

    std::function<void()> endAction_;
};

}  // namespace scene
