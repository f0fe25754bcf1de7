/*
 * Decides whether an advert follows a hand, and shows it behind a loading overlay.
 * `ShowResultInterstitial` starts `ShowAd`, which raises the overlay, waits, and then asks the
 * launcher to show. The launcher's events just set flags; `Update` takes the overlay down once the
 * advert has closed or failed, or the time has run out.
 */
#include "services/advert/AdInterstitialLoadManager.h"

#include "client/remote/RemoteSettings.h"
#include "platform/Platform.h"
#include "round/record/ReproductionManager.h"
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "services/advert/Banners.h"

namespace services {
namespace {
constexpr double kSpinnerStepSeconds = 0.05;
}

void AdLoadingEffect::Update() {
    rotateTimer -= scene::Time().realDelta;
    if (rotateTimer >= 0) return;
    rotateTimer = kSpinnerStepSeconds;
    SetRotation((Rotation() + angle) % 360);
}

void AdInterstitialLoadManager::HideTopBanners() {
    Banners::Instance().HideBoth();
}

bool AdInterstitialLoadManager::AdStartJudgment(int ba, int kyoku) {
    const auto& settings = client::Remote();
    const float draw = platform::Rng().RangeFloat(0, 100);
    // The second test covers a draw of exactly 100, so that 100 percent can't miss.
    const auto within = [draw](int percent) { return draw < static_cast<float>(percent) || percent >= 100; };

    if (game::ReproductionManager::IsPlay()) return within(settings.adtvStartPercent);
    if (game::MahjongManager::State().DailyGameMode) return within(settings.adDailyGamePercent);
    // Hands are counted on through the rounds: `ba` 1 and `kyoku` 2 give 6, which a start index of
    // 6 lets through and 7 doesn't.
    return kyoku + 4 * ba >= settings.adNormalGameStartIndex && within(settings.adNormalGamePercent);
}

void AdInterstitialLoadManager::ShowResultInterstitial() {
    if (adReady && adLancherResultIntersitital->IsInterstitialLoaded()) StartRoutine(ShowAd());
}

scene::Routine AdInterstitialLoadManager::ShowAd() {
    AdStartAction();
    co_await scene::Seconds(loadingTime);
    adLancherResultIntersitital->ShowAd();
}

void AdInterstitialLoadManager::AdStartAction() {
    timeOut_ = client::Remote().TimeOut;
    adloadingObject->SetActive(true);
}

void AdInterstitialLoadManager::Update() {
    // The limit runs from when the overlay appears, so the wait in `ShowAd` counts towards it.
    if (adloadingObject->IsActive()) timeOut_ -= scene::Time().realDelta;
    if (std::exchange(finished_, false) || timeOut_ < 0) AdFinishAction();
}

}  // namespace services
