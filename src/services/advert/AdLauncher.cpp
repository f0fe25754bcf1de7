/*
 * Turns a spot's rule into a view and steers that view. `Draw` picks one by chance, `LoadAd` keeps
 * the pick in `adViewBase_`, and showing and closing then work on that same view. Its events come
 * back to the launcher, which tells `adEventList_`.
 */
#include "services/advert/AdLauncher.h"

namespace services {
namespace {

bool HasList() {
    return AdManager::Instance().HasList();
}

}  // namespace

AdLauncher::AdLauncher(client::AdSpot spot, std::vector<AdViewBase*> adViewList, AdReceivers adEventList)
    : spot_(spot), adViewList_(std::move(adViewList)), adEventList_(std::move(adEventList)) {}

// The rule's type is an index into `adViewList_`: with a single view, type 0 takes it and type 1
// gives null.
AdViewBase* AdLauncher::Draw() const {
    const auto rule = AdManager::Instance().Judge(static_cast<int>(spot_));
    return rule && rule->type >= 0 && rule->type < std::ssize(adViewList_) ? adViewList_[rule->type] : nullptr;
}

AdViewBase* AdLauncher::CurrenrtAdView() {
    if (!adViewBase_ && HasList()) adViewBase_ = Draw();
    return adViewBase_;
}

void AdLauncher::LoadAd(const AdReceivers& extra) {
    if (!HasList()) return OnAdFailedToLoad();
    AdViewBase* view = Draw();
    // A draw without a view leaves the earlier choice as it was and tells no receiver.
    if (!view) return;
    adViewBase_ = view;
    view->LoadAd(AdReceivers{this} + extra);
}

void AdLauncher::ShowAd(const AdReceivers& extra) {
    if (!HasList()) return OnAdFailedToLoad();
    if (AdViewBase* view = CurrenrtAdView()) view->ShowAd(extra);
}

void AdLauncher::CloseAd(const AdReceivers& extra) {
    if (!HasList()) return OnAdFailedToLoad();
    if (AdViewBase* view = CurrenrtAdView()) view->CloseAd(extra);
}

bool AdLauncher::IsInterstitialLoaded() {
    const AdViewBase* view = CurrenrtAdView();
    return view && view->IsInterstitialLoaded();
}

void AdLauncher::OnAdLoaded() {
    // The load may end after the launcher was switched off, hence the look at `IsActive`.
    if (onEnableOpen && IsActive()) ShowAd();
    ExecuteEvent(adEventList_, &IAdEvent::OnAdLoaded);
}

void AdLauncher::OnEnable() {
    const AdViewBase* view = onEnableOpen ? CurrenrtAdView() : nullptr;
    if (!view) return;
    if (view->status == AdStatus::None || view->status == AdStatus::FailedToLoad) {
        LoadAd(adEventList_);
    } else if (view->status == AdStatus::Loaded) {
        ShowAd(adEventList_);
    }
}

void AdLauncher::OnDisable() {
    // Reads the field and not `CurrenrtAdView`, which could draw a view just to close it.
    if (!onDisableClose || !adViewBase_) return;
    auto* banner = dynamic_cast<AdMobMediationBannerView*>(adViewBase_);
    if (!banner) return CloseAd();
    // A banner is merely hidden here and closed in `OnDestroy`; a view of another kind has been
    // closed above.
    if (banner->status == AdStatus::Show) banner->HideAd();
}

void AdLauncher::OnDestroy() {
    if (onDisableClose && dynamic_cast<AdMobMediationBannerView*>(adViewBase_)) CloseAd();
}

}  // namespace services
