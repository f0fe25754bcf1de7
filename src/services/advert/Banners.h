#pragma once

#include "services/advert/AdLauncher.h"

namespace services {

/// The two banner holders that all screens share: one across the top in portrait, one at the top right in landscape,
/// where it gives way to whatever needs the room.
class Banners : public scene::Object {
public:
    Banners();
    static Banners& Instance();

    /// Follows a screen's first layout, and each turn of the device.
    void LayOut(bool horizontal);
    void HideBoth();
    /// Whoever opens or closes one of these three says so.
    void SetHelpOpen(bool open);
    void SetRateDialogOpen(bool open, bool isTitleDialog);
    void SetResultShown(bool shown);

    AdLauncher* const adBannerTop;
    AdLauncher* const adBannerTopRight;

private:
    AdLauncher* AddHolder(client::AdSpot spot, AdViewBase& view);
    void Reopen();

    bool helpOpen_ = false;
    bool titleRateDialogOpen_ = false;
    bool resultShown_ = false;
};

}  // namespace services
