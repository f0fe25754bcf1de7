/*
 * Compares in each frame how the device is held with the orientation last acted on, and on a
 * change picks a layout under the user's setting. LayOut() then sets up the listed parts, emits
 * the signal and runs the callback. The chosen layout lives in lasting state outside the detector,
 * while `ini` belongs to the one detector and forces a first pass on its screen. Each layout
 * lengthens a countdown that KeepLetterbox() runs down before it switches the letterbox on again.
 */
#include "scene/orientation/DeviceOrientationDetector.h"

#include "platform/Platform.h"
#include "scene/orientation/DeviceorientationFixer.h"
#include "scene/orientation/LayoutParts.h"

namespace scene {
namespace {

using platform::DeviceOrientation;

/// After a turn the picture fills the display this long before it is letterboxed again.
constexpr double chengedWaitTimePlus = 1.5;
constexpr double kLetterboxInterval = 0.1;

struct OrientationState {
    // Turns null by itself when the detector is deleted.
    QPointer<DeviceOrientationDetector> instance;
    bool horizontal = false;
    DeviceOrientation prevOrientation = DeviceOrientation::Unknown;
};

OrientationState& State() {
    return platform::Lasting<OrientationState>();
}

bool IsUpright(DeviceOrientation held) {
    return IsPortrait(held) || IsLandscape(held);
}

/// The four upright orientations have the same numbers in both enumerations.
void TurnPictureTo(DeviceOrientation upright) {
    platform::Screen().SetOrientation(static_cast<platform::ScreenOrientation>(upright));
}

}  // namespace

DeviceOrientationDetector* DeviceOrientationDetector::Instance() {
    return State().instance;
}

bool DeviceOrientationDetector::Horizontal() {
    return State().horizontal;
}

void DeviceOrientationDetector::ClearPrevOrientation() {
    State().prevOrientation = DeviceOrientation::Unknown;
}

void DeviceOrientationDetector::Awake() {
    State().instance = this;
}

void DeviceOrientationDetector::OrientationChenge() {
    OrientationState& state = State();
    DeviceOrientation held = platform::Screen().Held();
    // A new screen needs its first layout even when the device has not moved.
    if (held == state.prevOrientation && ini) return;

    const OrientationSetting setting = DeviceorientationFixer::Setting();
    if (setting == OrientationSetting::FollowDevice) {
        if (IsUpright(held)) {
            TurnPictureTo(held);
        } else if (held != DeviceOrientation::Unknown) {  // lying flat says nothing about the layout
            // Once laid out, the screen stays as it is. A first pass can't be skipped, so it goes
            // by the last orientation acted on.
            if (ini) return;
            held = state.prevOrientation;
        }
    }
    // When neither orientation is upright, the layout of the previous pass stands. A fixed setting
    // overrules this just below.
    if (IsUpright(held)) state.horizontal = IsLandscape(held);
    if (setting == OrientationSetting::Landscape) {
        state.horizontal = true;
        // The picture may still turn between the two landscape sides, but a device held in
        // portrait doesn't turn it.
        if (IsLandscape(held)) TurnPictureTo(held);
    } else if (setting == OrientationSetting::Portrait) {
        state.horizontal = false;
        TurnPictureTo(DeviceOrientation::Portrait);
    }

    LayOut();
    state.prevOrientation = held;
    // Set after LayOut(), which passes the old value to the callback to mark the first layout.
    ini = true;
}

void DeviceOrientationDetector::LayOut() {
    const bool horizontal = Horizontal();
    if (adjustAspect) {
        // The shape turns with the layout, from 9:16 to 16:9.
        adjustAspect->width = horizontal ? AdjustAspect::Height : AdjustAspect::Width;
        adjustAspect->height = horizontal ? AdjustAspect::Width : AdjustAspect::Height;
        adjustAspect->SetActive(false);
    }
    if (camera) camera->SetViewport({0, 0, 1, 1});
    // Goes through a copy, since a SetUp() may switch other parts on or off, and self-listing ones
    // then change the list.
    for (DeviceOrientationObjeBase* part : std::vector(deviceOrientationObjeList)) part->SetUp(horizontal);
    Q_EMIT laidOut(horizontal);
    // Adds up: two turns in quick succession make a wait of up to 3 seconds.
    chengedWaitTime += chengedWaitTimePlus;
    if (chengeOrientationAction) chengeOrientationAction(ini);
}

Routine DeviceOrientationDetector::KeepLetterbox() {
    // Without an `adjustAspect` the loop ends for good, so it has to be set before Start().
    while (adjustAspect) {
        co_await RealSeconds(kLetterboxInterval);
        // At 0.1 off per step, a wait of 1.5 keeps the letterbox off for about fifteen steps.
        const bool settled = chengedWaitTime <= 0;
        chengedWaitTime = std::max(0.0, chengedWaitTime - kLetterboxInterval);
        adjustAspect->SetActive(settled);
        // Repeated in every settled step, so a resized display is fitted again soon after.
        if (settled) adjustAspect->Reset();
    }
}

Routine DeviceOrientationDetector::AdJustAspectWait() {
    co_await Until([] { return platform::Screen().Held() != DeviceOrientation::Unknown; });
    co_await RealSeconds(kLetterboxInterval);
    // `size` starts out invalid, so at least one frame passes. The loop ends when the display has
    // kept its size over a frame.
    for (QSize size; size != platform::Screen().Size();) {
        size = platform::Screen().Size();
        co_await NextFrame();
    }
    co_await RealSeconds(0.5);
    if (adjustAspect) adjustAspect->Reset();
}

}  // namespace scene
