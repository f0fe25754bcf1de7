/*
 * Turns the user's setting into the rotations the display allows and the orientation it takes. The
 * setting is read anew through the registered function on each call and not cached here. A change
 * of it reaches the allowed rotations only when OrientationUpdate() runs again.
 */
#include "scene/orientation/DeviceorientationFixer.h"

#include "platform/Platform.h"

namespace scene {
namespace {

using enum platform::ScreenOrientation;

struct SettingSource {
    // 0 is `FollowDevice`, so Setting() works before a source is registered.
    std::function<int()> read = [] { return 0; };
};

}  // namespace

void DeviceorientationFixer::ReadSettingFrom(std::function<int()> source) {
    platform::Lasting<SettingSource>().read = std::move(source);
}

OrientationSetting DeviceorientationFixer::Setting() {
    // The cast ties the stored numbers to the order of the enumeration: 0 follows the device, 1 is
    // portrait, 2 is landscape.
    return static_cast<OrientationSetting>(platform::Lasting<SettingSource>().read());
}

void DeviceorientationFixer::OrientationUpdate() {
    platform::Display& display = platform::Screen();
    display.allowed.portrait = true;
    switch (Setting()) {
        case OrientationSetting::Landscape:
            // Fields not named in these initializers take their defaults, as all of them do for
            // `FollowDevice`.
            display.allowed = {.portrait = false, .portraitUpsideDown = false};
            // A device held in landscape right keeps that side; in any other position the picture
            // goes to the left one.
            display.SetOrientation(display.Held() == platform::DeviceOrientation::LandscapeRight ? LandscapeRight
                                                                                                 : LandscapeLeft);
            break;
        case OrientationSetting::Portrait:
            display.allowed = {.portraitUpsideDown = false, .landscapeLeft = false, .landscapeRight = false};
            display.SetOrientation(Portrait);
            break;
        case OrientationSetting::FollowDevice:
            display.allowed = {};
            display.SetOrientation(AutoRotation);
            break;
    }
}

platform::ScreenOrientation DeviceorientationFixer::GetActiveOrientation() {
    const platform::Display::Rotations& allowed = platform::Screen().allowed;
    // The order of the checks decides when several are allowed. With none allowed the result is
    // `AutoRotation`.
    if (allowed.portrait) return Portrait;
    if (allowed.portraitUpsideDown) return PortraitUpsideDown;
    if (allowed.landscapeLeft) return LandscapeLeft;
    return allowed.landscapeRight ? LandscapeRight : AutoRotation;
}

}  // namespace scene
