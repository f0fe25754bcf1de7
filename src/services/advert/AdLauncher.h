#pragma once

#include "services/advert/AdViews.h"

namespace services {

/// One advert spot: it draws a rule, drives the view that the rule names, and passes the view's events on.
/// Without a list of rules, every call answers at once with `OnAdFailedToLoad`.
class AdLauncher : public AdEventBase {
public:
    AdLauncher(client::AdSpot spot, std::vector<AdViewBase*> adViewList, AdReceivers adEventList = {});

    /// Draws anew each time.
    void LoadAd(const AdReceivers& extra = {});
    void ShowAd(const AdReceivers& extra = {});
    void CloseAd(const AdReceivers& extra = {});
    bool IsInterstitialLoaded();

    /// The chosen view, drawn on first use; null while there is none to be had.
    AdViewBase* CurrenrtAdView();
    void SetCurrenrtAdView(AdViewBase* view) { adViewBase_ = view; }

    void OnAdLoaded() override;
    void OnAdFailedToLoad() override { ExecuteEvent(adEventList_, &IAdEvent::OnAdFailedToLoad); }
    void OnAdOpening() override { ExecuteEvent(adEventList_, &IAdEvent::OnAdOpening); }
    void OnAdClosed() override { ExecuteEvent(adEventList_, &IAdEvent::OnAdClosed); }
    void OnAdLeavingApplication() override { ExecuteEvent(adEventList_, &IAdEvent::OnAdLeavingApplication); }
    void OnAdRewarded() override { ExecuteEvent(adEventList_, &IAdEvent::OnAdRewarded); }

    bool onEnableOpen = false;    ///< Loads and shows when switched on.
    bool onDisableClose = false;  ///< Hides or closes when switched off.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AdViewBase* Draw() const;

    client::AdSpot spot_;
    std::vector<AdViewBase*> adViewList_;
    AdReceivers adEventList_;
    AdViewBase* adViewBase_ = nullptr;
};

}  // namespace services
