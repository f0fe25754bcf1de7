/*
 * Ties the parts of the app together for one launch: it fills the hooks that lower layers leave
 * open, then loads the first scene. From there the runtime's signals drive it. Each loaded screen
 * is connected to the layout handler, announced to QML and handed to the boot code. A file-wide
 * pointer to the living instance lets QML find the object that C++ made.
 */
#include "app/Application.h"

#include "app/screens/Compose.h"
#include "client/request/Url.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "platform/Platform.h"
#include "scene/change/SceneChange.h"
#include "scene/widgets/Widgets.h"
#include "server/LocalServer.h"
#include "services/advert/Banners.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/notification/LocalNotification.h"
#include "services/support/AccountDeletionManager.h"
#include "shell/boot/MainManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"
#include "store/saved/SettingManager.h"

namespace app {
namespace {
Application* current = nullptr;
}

// The server member is initialised before the runtime and so destroyed after it.
Application::Application(scene::SceneName firstScene)
    : localServer_(server::LocalServer::StartIfNeeded()), runtime_(Compose) {
    current = this;
    for (const QString& refusal : client::Url::Refusals()) platform::LogError(refusal);
    platform::Log(client::Url::Instance().Servers());
    services::AccountDeletionManager::WipeIfRequested();
    scene::Dialog::SoundOnClose([] { store::SoundManager::PlaySe(store::Sound::Name::close3); });
    scene::DeviceorientationFixer::ReadSettingFrom(
        [] { return static_cast<int>(store::SettingManager::GetOrientation()); });
    services::LocalNotification::Instance().tournamentId = [] {
        // Without tournament data the id is 0.
        const auto& tournament = online::GetsureiKaiManager::GetsureiKaiJsonData();
        return tournament ? tournament->eventId : 0;
    };
    // The matching QML property is constant, so the pointer is settled here, before the first
    // screen loads.
    if (store::Debug().DebugMode) frameRate_ = &scene::Kept<devtools::FPS>();
    connect(&runtime_, &scene::Runtime::loaded, this, &Application::OnScreenLoaded);
    connect(&runtime_, &scene::Runtime::unloading, this, &Application::screenUnloading);
    connect(&platform::Trouble(), &platform::Troubles::changed, this, &Application::troubleChanged);
    // Comes last: the signals are connected by now, so the first screen passes through
    // OnScreenLoaded like later ones.
    runtime_.Load(firstScene);
}

Application::~Application() {
    // The runtime is a member and outlives this body; once disconnected, it can no longer signal
    // an object that is half destroyed.
    runtime_.disconnect(this);
    current = nullptr;
}

// Hands out the instance that already exists, or null when there is none, instead of making a
// second one.
Application* Application::create(QQmlEngine*, QJSEngine*) {
    return current;
}

QString Application::Name() const {
    return platform::ThisDevice().productName;
}

QString Application::Trouble() const {
    return platform::Trouble().Waiting().value(0);
}

void Application::DismissTrouble() {
    // Logged before the dismissal, since afterwards Trouble() would give the next one or nothing.
    platform::Log("The player has read: " + Trouble());
    platform::Trouble().Dismiss();
}

QAbstractItemModel* Application::Fades() const {
    return scene::SceneChange::OverlayHolder().Items();
}

void Application::OnScreenLoaded() {
    // The cast holds because the runtime was given Compose, which makes nothing but Screens.
    auto* screen = static_cast<Screen*>(runtime_.Screen());
    connect(screen->orientation, &scene::DeviceOrientationDetector::laidOut, this, &Application::FollowLayout);
    // Added before screenLoaded is emitted, so listeners get the screen with it in place.
    screen->Add<services::GoogleAnalyticsScreen>(NameOf(runtime_.ActiveScene()));
    Q_EMIT screenLoaded(NameOf(runtime_.ActiveScene()), screen);
    shell::MainManager::AfterScreenLoaded(runtime_.ActiveScene());
}

void Application::FollowLayout() {
    SetReferenceResolution(scene::DeviceOrientationDetector::ReferenceResolution());
    SetPortrait(!scene::DeviceOrientationDetector::Horizontal());
    // Portrait() was set on the line above, so the banners follow the new layout; they take the
    // opposite flag, true for landscape.
    services::Banners::Instance().LayOut(!Portrait());
}

}  // namespace app
