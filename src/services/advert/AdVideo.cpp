#include "services/advert/AdVideo.h"

#include "scene/Runtime.h"

namespace services {
namespace {
constexpr double kStartUpDelay = 3;
}

scene::Routine AdVideo::Initialize() {
    co_await scene::Seconds(kStartUpDelay);
    init = true;
}

void AdVideo::LoadAd() {
    if (!init) return;
    adReady = false;
    load = true;
    adLancher->LoadAd();
}

void AdVideo::ShowAd(std::function<void()> action) {
    if (!adReady) return;
    adLancher->ShowAd();
    adRewardAction = std::move(action);
}

void AdVideo::Update() {
    // The flag goes even without an action, or a reward reported twice would pay for the next video unseen.
    if (std::exchange(adReward, false) && adRewardAction) std::exchange(adRewardAction, {})();
}

RewardedVideo& RewardedVideo::Instance() {
    return scene::Kept<RewardedVideo>();
}

void RewardedVideo::Update() {
    if (UseAdVideo && !adVideo->load) adVideo->LoadAd();
}

}  // namespace services
