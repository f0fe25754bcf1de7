/*
 * Runs the start of the app: the boot object registers or logs in the user, starts the services
 * and publishes itself, while the screen hook routes the launch through `Main`. The instance, the
 * activation and the pending destination sit in one lasting state, which replies arriving later
 * also write to.
 */
#include "shell/boot/MainManager.h"

#include "client/user/User.h"
#include "platform/Platform.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "services/advert/AdVideo.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/notification/LocalNotification.h"
#include "services/referrer/InstallReferrer.h"

namespace shell {
namespace {

using scene::SceneName;

struct Boot {
    QPointer<MainManager> instance;
    MainManager::Activation activation = MainManager::Activation::None;
    SceneName destination = SceneName::Title;
};

Boot& State() {
    return platform::Lasting<Boot>();
}

}  // namespace

MainManager* MainManager::Instance() {
    return State().instance;
}

MainManager::Activation MainManager::InitialActivation() {
    return State().activation;
}

void MainManager::AfterScreenLoaded(SceneName loaded) {
    if (loaded == SceneName::Main) {
        // Uses the destination up: it falls back to the title, so a later load of `Main` doesn't
        // return to the launch screen.
        scene::SceneChange::FadeIn(std::exchange(State().destination, SceneName::Title));
    } else if (!Instance()) {
        // Without a boot object the launch began elsewhere. The screen is remembered and `Main`
        // loaded, whose own load then takes the branch above. Once the object exists, other
        // screens pass through untouched.
        State().destination = loaded;
        scene::SceneLoader::FirstScene(SceneName::Main);
    }
}

void MainManager::Awake() {
    RegisterOrLogIn();
    StartServices();
    State().instance = this;
    platform::Screen().targetFrameRate = 60;
}

void MainManager::StartServices() {
    Add<services::GoogleAnalytics>();
    services::AdManager::Instance().StartUp();
    services::RewardedVideo::Instance();
    services::LocalNotification::Instance();
}

void MainManager::RegisterOrLogIn() {
    using Reply = std::optional<client::UserJson>;
    if (!client::User::GenerateId().isEmpty()) {
        client::User::Login([](const Reply&) { State().activation = Activation::LoggedIn; });
        return;
    }
    client::User::Register([](const Reply& reply) {
        // A reply without a user leaves the activation at None and skips the referrer, which needs
        // the new id.
        if (!reply || !reply->user) return;
        services::InstallReferrer::Initialize(reply->user->generateId);
        State().activation = Activation::Registered;
    });
}

}  // namespace shell
