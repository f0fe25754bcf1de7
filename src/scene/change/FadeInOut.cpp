/*
 * Moves the overlay's alpha by one step of speed per call, clamped so that it lands exactly on 1
 * or 0.
 */
#include "scene/change/FadeInOut.h"

#include <algorithm>

namespace scene::SceneChangeEffect {

void FadeInOut::Begin(double alpha) {
    SetAlpha(alpha);
    SetActive(true);
}

bool FadeInOut::LoadEffectOut() {
    SetAlpha(std::min(Alpha() + speed, 1.0));
    return Alpha() >= 1;
}

bool FadeInOut::LoadEffectIn() {
    SetAlpha(std::max(Alpha() - speed, 0.0));
    return Alpha() <= 0;
}

}  // namespace scene::SceneChangeEffect
