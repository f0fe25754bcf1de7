#pragma once

#include "round/Roles.h"
#include "services/advert/AdLauncher.h"

namespace services {

/// Turns the overlay's spinner in steps, at one pace whatever the game's speed.
class AdLoadingEffect : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(int, rotation, Rotation)  ///< Degrees, anticlockwise.

public:
    int angle = -30;

protected:
    void Update() override;

private:
    double rotateTimer = 0;
};

/// The table's interstitial: loaded as a hand begins, and perhaps shown after it, behind a short loading overlay.
class AdInterstitialLoadManager : public services::AdEventBase, public game::Adverts {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(services::AdLoadingEffect, adloadingObject)

public:
    void HideTopBanners() override;
    void LoadResultInterstitial() override { adLancherResultIntersitital->LoadAd(); }
    /// Draws whether the hand that has ended is followed by an advert.
    bool AdStartJudgment(int ba, int kyoku) override;
    void ShowResultInterstitial() override;

    void OnAdLoaded() override { adReady = true; }
    void OnAdFailedToLoad() override { finished_ = true; }
    void OnAdClosed() override { finished_ = true; }

protected:
    void Update() override;

private:
    static constexpr double loadingTime = 1.5;

    scene::Routine ShowAd();
    void AdStartAction();
    void AdFinishAction() { adloadingObject->SetActive(false); }

    AdLauncher* const adLancherResultIntersitital = Add<AdLauncher>(
        client::AdSpot::Interstitial, std::vector<AdViewBase*>{&AdViews::Instance().interstitial}, AdReceivers{this});
    bool adReady = false;
    bool finished_ = false;
    double timeOut_ = 0;
};

}  // namespace services
