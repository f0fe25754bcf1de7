/*
 * Imitates an advert network with scene objects: two banners and one full screen, shared by the
 * adverts that Load makes. An advert reports by starting a routine on the network, which calls the
 * listener a frame later. Full-screen adverts run on PlaceholderScreen's timer, whose callback
 * leads to the reward and the close.
 */
#include "services/advert/PlaceholderAdNetwork.h"

#include <cmath>

#include "scene/Runtime.h"

namespace services {

using platform::AdEvent;
using platform::AdFormat;

PlaceholderScreen::PlaceholderScreen() {
    closeButton->OnClick([this] { Close(false); });
}

void PlaceholderScreen::Open(double seconds, std::function<void(bool)> onClose) {
    duration_ = seconds;
    onClose_ = std::move(onClose);
    SetElapsed(0);
    SetActive(true);
}

void PlaceholderScreen::SetElapsed(double seconds) {
    elapsed_ = std::min(seconds, duration_);
    // Rounded up, so 4.7 seconds left reads 5 and 0 appears only at the end. The division below
    // needs a duration above zero.
    SetSecondsLeft(static_cast<int>(std::ceil(duration_ - elapsed_)));
    SetProgress(elapsed_ / duration_);
}

void PlaceholderScreen::Update() {
    SetElapsed(elapsed_ + scene::Time().realDelta);
    // The back key is used up here, or it would also act on the screen underneath.
    const bool back = std::exchange(scene::Runtime::Current().input.back, false);
    // If the time runs out in the frame of the back key, the screen still counts as completed.
    if (elapsed_ >= duration_ || back) Close(elapsed_ >= duration_);
}

void PlaceholderScreen::Close(bool completed) {
    SetActive(false);
    // The callback is taken out before it runs, so it may call Open again without losing the new
    // one. Each Open allows one Close, as calling an empty std::function throws.
    std::exchange(onClose_, {})(completed);
}

class PlaceholderAdNetwork::Placeholder : public platform::Advert {
public:
    Placeholder(PlaceholderAdNetwork& network, const platform::AdRequest& request, Listener listener)
        : network_(&network), request_(request) {
        // The advert is the only lasting owner of the listener; pending deliveries hold it weakly,
        // so destroying the advert silences them.
        listener_ = std::make_shared<Listener>([this, listener = std::move(listener)](const AdEvent& event) {
            if (event.kind == AdEvent::Loaded) ready_ = true;
            listener(event);
        });
        Raise(AdEvent::Loaded);
    }
    ~Placeholder() override { Hide(); }

    bool CanShow() const override { return ready_; }

    void Show() override {
        if (request_.format != AdFormat::Banner) {
            // There is one full screen for all adverts, so a second one fails while it is open.
            if (!ready_ || network_->fullScreen->IsActive()) return Raise(AdEvent::ShowFailed);
            return OpenFullScreen();
        }
        shown_ = request_.position == platform::AdPosition::TopRight ? network_->topRightBanner : network_->topBanner;
        shown_->SetActive(true);
    }

    void Hide() override {
        if (shown_) shown_->SetActive(false);
        shown_ = nullptr;
    }

private:
    void Raise(AdEvent::Kind kind) { network_->StartRoutine(network_->Deliver(listener_, kind)); }

    void OpenFullScreen() {
        const bool rewarded = request_.format == AdFormat::Rewarded;
        // One load pays for one showing.
        ready_ = false;
        shown_ = network_->fullScreen;
        Raise(AdEvent::Opened);
        network_->fullScreen->SetRewarded(rewarded);
        network_->fullScreen->Open(rewarded ? kVideoSeconds : kInterstitialSeconds, [this, rewarded](bool completed) {
            // Forgotten first, or a later Hide by this advert could switch off the screen while
            // another one uses it.
            shown_ = nullptr;
            // A video that runs its 5 seconds raises Rewarded, then Closed; one closed after 3
            // raises only Closed.
            if (rewarded && completed) Raise(AdEvent::Rewarded);
            Raise(AdEvent::Closed);
        });
    }

    PlaceholderAdNetwork* network_;
    platform::AdRequest request_;
    std::shared_ptr<Listener> listener_;
    QPointer<scene::Object> shown_;
    bool ready_ = false;
};

std::unique_ptr<platform::Advert> PlaceholderAdNetwork::Load(const platform::AdRequest& request, Listener listener) {
    if (request.format == AdFormat::Banner) SetHasBanners(true);
    return std::make_unique<Placeholder>(*this, request, std::move(listener));
}

scene::Routine PlaceholderAdNetwork::Deliver(std::weak_ptr<Listener> listener, AdEvent::Kind kind) {
    co_await scene::NextFrame();
    // The lock also keeps the listener alive during the call, in which the view may destroy the
    // advert.
    if (const auto alive = listener.lock()) (*alive)({kind, "placeholder"});
}

}  // namespace services
