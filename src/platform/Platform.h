#pragma once

#include <memory>

#include "platform/AdNetwork.h"
#include "platform/Attribution.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/Lasting.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Random.h"
#include "platform/Troubles.h"

namespace platform {

/// Everything that a device gives the app. One exists at a time: `DesktopPlatform` in the game, `VirtualPlatform` in
/// tests and tools. The services are pointers so that a test can put its own in their place.
class Platform {
public:
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Current();

    Configuration configuration;
    KeyValueStore prefs;
    Display display;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    std::shared_ptr<Http> http;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Device> device;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Attribution> attribution = std::make_shared<Attribution>();
    std::shared_ptr<AdNetwork> adNetwork;  ///< Null where there is none: the app then shows placeholders.
    Troubles troubles;

protected:
    Platform();
    ~Platform();
};

// clang-format off
inline Configuration& Config() { return Platform::Current().configuration; }
inline KeyValueStore& Prefs() { return Platform::Current().prefs; }
inline Display& Screen() { return Platform::Current().display; }
inline QDateTime Now() { return Platform::Current().clock->Now(); }
inline Random& Rng() { return *Platform::Current().random; }
inline Http& Network() { return *Platform::Current().http; }
inline Audio& Speaker() { return *Platform::Current().audio; }
inline Device& ThisDevice() { return *Platform::Current().device; }
inline Troubles& Trouble() { return Platform::Current().troubles; }
// clang-format on

}  // namespace platform
