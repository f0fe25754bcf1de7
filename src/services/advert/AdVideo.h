#pragma once

#include "services/advert/AdLauncher.h"

namespace services {

/// The hook of the rewarded video. An event only sets a flag; the reward is given in the next update.
class AdVideo : public AdEventBase {
public:
    /// Does nothing during the first seconds of the run.
    void LoadAd();
    /// Does nothing unless a video is ready. `action` runs once, if the video is watched to its end.
    void ShowAd(std::function<void()> action);

    void OnAdLoaded() override { adReady = true; }
    void OnAdFailedToLoad() override { adReady = load = false; }
    void OnAdClosed() override { adReady = load = false; }
    void OnAdRewarded() override { adReward = true; }

    bool adReady = false;
    bool load = false;  ///< A load was asked for, and has neither failed nor been used up.

protected:
    void Start() override { StartRoutine(Initialize()); }
    void Update() override;

private:
    scene::Routine Initialize();

    AdLauncher* const adLancher =
        Add<AdLauncher>(client::AdSpot::Video, std::vector<AdViewBase*>{&AdViews::Instance().video}, AdReceivers{this});
    bool init = false;
    bool adReward = false;
    std::function<void()> adRewardAction;
};

/// Keeps a rewarded video loaded for the whole run, once somebody wants one.
class RewardedVideo : public scene::Object {
public:
    static RewardedVideo& Instance();

    static bool VideoReadey() { return Instance().adVideo->adReady; }
    /// `action` may run after its caller's screen has gone.
    static void ShowVideo(std::function<void()> action) { Instance().adVideo->ShowAd(std::move(action)); }

    bool UseAdVideo = false;
    AdVideo* const adVideo = Add<AdVideo>();

protected:
    void Update() override;
};

}  // namespace services
