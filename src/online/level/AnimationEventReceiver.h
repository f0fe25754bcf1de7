#pragma once

#include "scene/Object.h"

namespace online {

/// Plays one named animation at a time and relays its events. The view draws `animator`, the state being played.
class AnimationEventReceiver : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(QString, animator, Animator)  ///< Empty at rest.
    SCENE_PROPERTY(double, transition, Transition)

public:
    static constexpr double kStateSeconds = 1.6;

    /// Fades to a state over `transition` seconds.
    void StartAnimation(const QString& state, double transition);
    void AnimationEvent(int number) { Q_EMIT animationEvent(number); }
    void AnimationFinish();
    bool IsAnimation() const { return !Animator().isEmpty(); }

Q_SIGNALS:
    void animationEvent(int number);
    void animationFinish();

private:
    scene::Routine Play();
};

}  // namespace online
