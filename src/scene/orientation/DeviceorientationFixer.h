#pragma once

#include <functional>

#include "platform/Display.h"
#include "scene/Object.h"

namespace scene {

/// The user's orientation setting, as it is stored.
enum class OrientationSetting { FollowDevice, Portrait, Landscape };

/// Applies the orientation setting to the display's rotation.
class DeviceorientationFixer : public Object {
public:
    /// The setting belongs to a higher layer, which says here how to read it. Until then the device is followed.
    static void ReadSettingFrom(std::function<int()> source);
    static OrientationSetting Setting();

    static void OrientationUpdate();
    /// The first rotation that is allowed.
    static platform::ScreenOrientation GetActiveOrientation();

protected:
    void Awake() override { OrientationUpdate(); }
};

}  // namespace scene
