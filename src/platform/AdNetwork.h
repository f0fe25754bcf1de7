#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdPosition { Bottom, Top, TopRight };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    QString unitId;
    AdPosition position = AdPosition::Bottom;  ///< Of a banner.
};

struct AdEvent {
    enum Kind { Loaded, LoadFailed, Paid, Impression, Clicked, Opened, Closed, ShowFailed, Rewarded };

    Kind kind;
    QString text;       ///< The response, the error, the currency or the kind of reward.
    qint64 amount = 0;  ///< Of a payment or a reward.
};

/// One advert, hidden until it is shown. Deleting it takes it down and ends its events.
class Advert {
public:
    virtual ~Advert() = default;
    /// Loaded and, for a full-screen advert, not yet used.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AdNetwork {
public:
    /// Runs on the main loop, in a later frame than the call that caused the event. It may delete the advert.
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;
    virtual std::unique_ptr<Advert> Load(const AdRequest& request, Listener listener) = 0;
};

}  // namespace platform
