#pragma once

#include "platform/AdNetwork.h"
#include "services/advert/AdEventBase.h"
#include "services/advert/AdManager.h"

namespace services {

/// One advert format of the network. A view lasts for the run, and is shared by the launchers that list it.
class AdViewBase {
public:
    AdViewBase(const AdViewBase&) = delete;
    virtual ~AdViewBase() = default;

    /// Replaces the receivers.
    virtual void LoadAd(const AdReceivers& receivers) = 0;
    /// Adds to the receivers.
    virtual void ShowAd(const AdReceivers& receivers) = 0;
    /// Tells the receivers, old and new, and forgets them.
    void CloseAd(const AdReceivers& receivers);
    virtual bool IsInterstitialLoaded() const { return false; }

    AdStatus status = AdStatus::None;

protected:
    /// `name` begins the log lines.
    AdViewBase(QString name, platform::AdRequest request) : name_(std::move(name)), request_(std::move(request)) {}

    /// Replaces the advert with a new one, which starts to load.
    void Request();
    virtual void OnEvent(platform::AdEvent::Kind kind) = 0;
    void Raise(IAdEvent::Handler event) { ExecuteEvent(iAdEventList, event); }
    bool CanShow() const { return ad_ && ad_->CanShow(); }

    AdReceivers iAdEventList;
    std::unique_ptr<platform::Advert> ad_;

private:
    void Hear(const platform::AdEvent& event);
    void LogEvent(const platform::AdEvent& event) const;

    QString name_;
    platform::AdRequest request_;
};

class AdMobMediationBannerView : public AdViewBase {
public:
    AdMobMediationBannerView(const QString& unitId, platform::AdPosition adPosition);

    void LoadAd(const AdReceivers& receivers) override;
    void ShowAd(const AdReceivers& receivers) override;
    void HideAd();

private:
    void OnEvent(platform::AdEvent::Kind) override {}
};

class AdMobMediationInterstitialView : public AdViewBase {
public:
    explicit AdMobMediationInterstitialView(const QString& unitId);

    void LoadAd(const AdReceivers& receivers) override;
    void ShowAd(const AdReceivers& receivers) override;
    bool IsInterstitialLoaded() const override { return CanShow(); }

private:
    void OnEvent(platform::AdEvent::Kind kind) override;
    void Close();
};

class AdMobRewardBasedVideoView : public AdViewBase {
public:
    explicit AdMobRewardBasedVideoView(const QString& unitId);

    void LoadAd(const AdReceivers& receivers) override;
    /// A video that can't be shown closes without a reward, so that the next one is loaded.
    void ShowAd(const AdReceivers& receivers) override;

private:
    void OnEvent(platform::AdEvent::Kind kind) override;
    void Close();
};

/// The views of the run, with the ad units of the configuration.
struct AdViews {
    AdViews();
    static AdViews& Instance();

    AdMobMediationBannerView bannerTop;
    AdMobMediationBannerView bannerTopRight;
    AdMobMediationInterstitialView interstitial;
    AdMobRewardBasedVideoView video;
};

}  // namespace services
