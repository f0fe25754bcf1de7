/*
 * Holds a named state for kStateSeconds and then reports its end; a new start stops the old timer,
 * which would otherwise cut the new state short.
 */
#include "online/level/AnimationEventReceiver.h"

namespace online {

void AnimationEventReceiver::StartAnimation(const QString& state, double transition) {
    SetTransition(transition);
    SetAnimator(state);
    StopAllRoutines();
    StartRoutine(Play());
}

void AnimationEventReceiver::AnimationFinish() {
    Q_EMIT animationFinish();
    SetAnimator({});
}

scene::Routine AnimationEventReceiver::Play() {
    co_await scene::Seconds(kStateSeconds);
    AnimationFinish();
}

}  // namespace online
