/*
 * Turns loads and shows asked of a view into calls on the network's advert, and the advert's
 * events into a status and callbacks to the receivers. LoadAd replaces the receiver list and gets
 * a new advert through Request; ShowAd adds receivers and uses that advert. Events come back
 * through Hear, which deals with the result of a load itself and leaves the rest to the format's
 * OnEvent. Status and receiver list belong to the view, so launchers that share one also share
 * these.
 */
#include "services/advert/AdViews.h"

#include "platform/Platform.h"
#include "scene/Runtime.h"
#include "services/advert/PlaceholderAdNetwork.h"

namespace services {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::Log;
using platform::LogError;

platform::AdNetwork& Network() {
    const auto& network = platform::Platform::Current().adNetwork;
    return network ? *network : scene::Kept<PlaceholderAdNetwork>();
}

QString AdId(const char* view) {
    return platform::Config().Text(QString("Adverts/") + view);
}

}  // namespace

// The late receivers join before the event and the list is emptied after it: with A in the list,
// CloseAd with B tells both. The advert and the status stay as they are.
void AdViewBase::CloseAd(const AdReceivers& receivers) {
    iAdEventList += receivers;
    Raise(&IAdEvent::OnAdClosed);
    iAdEventList.clear();
}

void AdViewBase::Request() {
    // Assignment alone would destroy the old advert only after the new one had been made. With the
    // reset first, the two never exist side by side.
    ad_.reset();
    ad_ = Network().Load(request_, [this](const AdEvent& event) { Hear(event); });
}

void AdViewBase::Hear(const AdEvent& event) {
    LogEvent(event);
    if (event.kind == AdEvent::Loaded) {
        // The status changes before the receivers are told, so that a callback which reads it
        // finds the new value.
        status = AdStatus::Loaded;
        Raise(&IAdEvent::OnAdLoaded);
    } else if (event.kind == AdEvent::LoadFailed) {
        status = AdStatus::FailedToLoad;
        // With the failed advert gone, CanShow is false and a banner's next load starts as Loading
        // again.
        ad_.reset();
        Raise(&IAdEvent::OnAdFailedToLoad);
    } else {
        OnEvent(event.kind);
    }
}

void AdViewBase::LogEvent(const AdEvent& event) const {
    // Only Paid and Rewarded print the amount. The meaning of the text goes by the kind: a
    // response, an error or the type of a reward.
    const QString amount = QString::number(event.amount);
    const char* const loaded = request_.format == AdFormat::Banner ? " loaded an ad" : " loaded";
    switch (event.kind) {
        case AdEvent::Loaded: return Log(name_ + loaded + " with response : " + event.text);
        case AdEvent::LoadFailed: return LogError(name_ + " failed to load an ad with error : " + event.text);
        case AdEvent::Paid: return Log(name_ + " paid " + amount + ' ' + event.text + '.');
        case AdEvent::Impression: return Log(name_ + " recorded an impression.");
        case AdEvent::Clicked: return Log(name_ + " was clicked.");
        case AdEvent::Opened: return Log(name_ + " full screen content opened.");
        case AdEvent::Closed: return Log(name_ + " full screen content closed.");
        case AdEvent::ShowFailed:
            return LogError(name_ + " failed to open full screen content with error : " + event.text);
        case AdEvent::Rewarded:
            return Log(name_ + " rewarded the user. Type: " + event.text + ", amount: " + amount + '.');
    }
}

AdMobMediationBannerView::AdMobMediationBannerView(const QString& unitId, platform::AdPosition adPosition)
    : AdViewBase("Banner view", {AdFormat::Banner, unitId, adPosition}) {}

void AdMobMediationBannerView::LoadAd(const AdReceivers& receivers) {
    iAdEventList = receivers;
    // A first load counts as Loading; one that replaces an advert the view still holds starts from
    // None.
    status = ad_ ? AdStatus::None : AdStatus::Loading;
    Log("Loading banner ad.");
    Request();
}

void AdMobMediationBannerView::ShowAd(const AdReceivers& receivers) {
    iAdEventList += receivers;
    status = AdStatus::Show;
    if (ad_) ad_->Show();
}

void AdMobMediationBannerView::HideAd() {
    if (!ad_) return;
    // Hides whatever the status says, since a Loaded event that comes after ShowAd turns Show back
    // into Loaded. The advert is kept and can be shown again without a load.
    ad_->Hide();
    if (status == AdStatus::Show) status = AdStatus::Loaded;
}

AdMobMediationInterstitialView::AdMobMediationInterstitialView(const QString& unitId)
    : AdViewBase("Interstitial ad", {AdFormat::Interstitial, unitId}) {}

void AdMobMediationInterstitialView::LoadAd(const AdReceivers& receivers) {
    iAdEventList = receivers;
    // An advert that is still loading is dropped silently; any other is closed first. The list has
    // already been replaced, so that OnAdClosed goes to the new receivers.
    const bool replacesLoaded = ad_ && status != AdStatus::Loading;
    if (replacesLoaded) Close();
    status = AdStatus::Loading;
    Log("Loading the interstitial ad.");
    Request();
}

void AdMobMediationInterstitialView::ShowAd(const AdReceivers& receivers) {
    iAdEventList += receivers;
    status = AdStatus::Show;
    if (!CanShow()) return LogError("Interstitial ad is not ready yet.");
    Log("Showing interstitial ad.");
    ad_->Show();
}

void AdMobMediationInterstitialView::OnEvent(AdEvent::Kind kind) {
    if (kind == AdEvent::Opened) Raise(&IAdEvent::OnAdOpening);
    if (kind == AdEvent::Closed) Close();
}

void AdMobMediationInterstitialView::Close() {
    // Status and advert are cleared before the event, so a receiver that calls LoadAd from
    // OnAdClosed finds nothing to close a second time.
    status = AdStatus::None;
    ad_.reset();
    Raise(&IAdEvent::OnAdClosed);
}

AdMobRewardBasedVideoView::AdMobRewardBasedVideoView(const QString& unitId)
    : AdViewBase("Rewarded ad", {AdFormat::Rewarded, unitId}) {}

void AdMobRewardBasedVideoView::LoadAd(const AdReceivers& receivers) {
    iAdEventList = receivers;
    status = AdStatus::Loading;
    Log("Loading the rewarded ad.");
    Request();
}

void AdMobRewardBasedVideoView::ShowAd(const AdReceivers& receivers) {
    iAdEventList += receivers;
    if (status == AdStatus::Show) return;  // a second tap must not close the video that is playing
    status = AdStatus::Show;
    CanShow() ? ad_->Show() : Close();
}

void AdMobRewardBasedVideoView::OnEvent(AdEvent::Kind kind) {
    if (kind == AdEvent::Opened) Raise(&IAdEvent::OnAdOpening);
    if (kind == AdEvent::Rewarded) Raise(&IAdEvent::OnAdRewarded);
    // A failed show must end here too: if the status stayed at Show, ShowAd would return early
    // until the next LoadAd.
    if (kind == AdEvent::Closed || kind == AdEvent::ShowFailed) Close();
}

// Unlike the interstitial's, this keeps the advert, so events that still follow are heard until
// the next Request drops it.
void AdMobRewardBasedVideoView::Close() {
    status = AdStatus::None;
    Raise(&IAdEvent::OnAdClosed);
}

// The ad units are read once, when the views are made; each name given to AdId is the end of a
// configuration key, as in "Adverts/video".
AdViews::AdViews()
    : bannerTop(AdId("bannerTop"), platform::AdPosition::Top),
      bannerTopRight(AdId("bannerTopRight"), platform::AdPosition::TopRight),
      interstitial(AdId("interstitial")),
      video(AdId("video")) {}

AdViews& AdViews::Instance() {
    return platform::Lasting<AdViews>();
}

}  // namespace services
