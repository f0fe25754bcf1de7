/*
 * Advances `progress` by elapsed game time until it reaches 1, then switches the object off and
 * hands control to the stored callback.
 */
#include "scene/helpers/AnimationEffect.h"

#include <algorithm>

#include "platform/Log.h"
#include "scene/Runtime.h"

namespace scene {

void AnimationEffect::EffectStart(std::function<void()> endAction) {
    endAction_ = std::move(endAction);
    SetProgress(0);
    SetActive(true);
}

void AnimationEffect::Update() {
    if (duration <= 0) {
        platform::Log("アニメなし");
        Finish();
        return;
    }
    SetProgress(std::min(1.0, Progress() + Time().delta / duration));
    if (Progress() >= 1) Finish();
}

void AnimationEffect::Finish() {
    // The callback is moved out before it runs, so one that calls EffectStart() can store its
    // successor without having it wiped here.
    const auto endAction = std::exchange(endAction_, {});
    SetActive(false);
    if (endAction) endAction();
}

}  // namespace scene
