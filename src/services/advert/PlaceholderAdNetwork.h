#pragma once

#include "platform/AdNetwork.h"
#include "scene/widgets/Widgets.h"

namespace services {

/// A full-screen placeholder that closes when its time is up, or earlier by its button.
class PlaceholderScreen : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, closeButton)
    SCENE_PROPERTY(bool, rewarded, Rewarded)
    SCENE_PROPERTY(int, secondsLeft, SecondsLeft)
    SCENE_PROPERTY(double, progress, Progress)

public:
    PlaceholderScreen();
    /// `onClose` learns whether the time ran out.
    void Open(double seconds, std::function<void(bool completed)> onClose);

protected:
    void Update() override;

private:
    void Close(bool completed);
    void SetElapsed(double seconds);

    double duration_ = 0;
    double elapsed_ = 0;
    std::function<void(bool)> onClose_;
};

/// Stands in where the platform has no advert network: labelled placeholders, which fetch and report nothing.
class PlaceholderAdNetwork : public scene::Object, public platform::AdNetwork {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, topBanner)
    SCENE_HIDDEN(scene::Object, topRightBanner)
    SCENE_HIDDEN(services::PlaceholderScreen, fullScreen)
    /// A banner has been asked for. The window then keeps a strip free, so that nothing moves when one comes or goes.
    SCENE_PROPERTY(bool, hasBanners, HasBanners)

public:
    static constexpr double kInterstitialSeconds = 0.8;
    static constexpr double kVideoSeconds = 5;

    std::unique_ptr<platform::Advert> Load(const platform::AdRequest& request, Listener listener) override;

private:
    class Placeholder;

    scene::Routine Deliver(std::weak_ptr<Listener> listener, platform::AdEvent::Kind kind);
};

}  // namespace services
