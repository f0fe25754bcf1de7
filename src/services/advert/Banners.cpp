/*
 * Decides which of two banner holders is switched on, by the device's orientation, the screen and
 * what lies open on it. LayOut sets both from the remembered flags; the setters update a flag and,
 * in landscape, adjust the holders at once. In portrait a setter only remembers, and the next
 * LayOut applies it.
 */
#include "services/advert/Banners.h"

#include "scene/Runtime.h"
#include "scene/orientation/DeviceOrientationDetector.h"

namespace services {
namespace {

using scene::SceneName;

bool IsOn(SceneName screen) {
    return scene::Runtime::Current().ActiveScene() == screen;
}

bool Horizontal() {
    return scene::DeviceOrientationDetector::Horizontal();
}

}  // namespace

Banners::Banners()
    : adBannerTop(AddHolder(client::AdSpot::BannerTop, AdViews::Instance().bannerTop)),
      adBannerTopRight(AddHolder(client::AdSpot::BannerTopRight, AdViews::Instance().bannerTopRight)) {
    Add<AdManagerListener>()->loaded = [this] { Reopen(); };
}

Banners& Banners::Instance() {
    return scene::Kept<Banners>();
}

AdLauncher* Banners::AddHolder(client::AdSpot spot, AdViewBase& view) {
    auto* holder = AddNamed<AdLauncher>("holder", false, spot, std::vector{&view});
    holder->onEnableOpen = holder->onDisableClose = true;
    return holder;
}

/// A holder that was switched on before the list of rules arrived found nothing to load.
void Banners::Reopen() {
    for (AdLauncher* holder : {adBannerTop, adBannerTopRight}) {
        if (!holder->IsActive()) continue;
        holder->SetActive(false);
        holder->SetActive(true);
    }
}

void Banners::LayOut(bool horizontal) {
    // In landscape on the Game screen there is room only once the result is shown; on Record there
    // is none at all.
    const bool hasRoom =
        !helpOpen_ && !titleRateDialogOpen_ && !IsOn(SceneName::Record) && (!IsOn(SceneName::Game) || resultShown_);
    adBannerTop->SetActive(!horizontal);
    adBannerTopRight->SetActive(horizontal && hasRoom);
}

void Banners::HideBoth() {
    adBannerTop->SetActive(false);
    adBannerTopRight->SetActive(false);
}

void Banners::SetHelpOpen(bool open) {
    helpOpen_ = open;
    // Opening hides the banner on any screen, but closing brings it back only on Commentary;
    // elsewhere this call leaves it alone.
    if (Horizontal() && (open || IsOn(SceneName::Commentary))) adBannerTopRight->SetActive(!open);
}

void Banners::SetRateDialogOpen(bool open, bool isTitleDialog) {
    // Only the title's dialog is remembered for later layouts; another one just acts on the banner
    // now.
    if (isTitleDialog) titleRateDialogOpen_ = open;
    if (Horizontal() && (open || IsOn(SceneName::Title))) adBannerTopRight->SetActive(!open);
}

void Banners::SetResultShown(bool shown) {
    resultShown_ = shown;
    if (!Horizontal()) return;
    adBannerTop->SetActive(false);
    adBannerTopRight->SetActive(shown);
}

}  // namespace services
