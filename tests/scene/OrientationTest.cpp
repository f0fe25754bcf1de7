/*
 * Tests how the layout follows the way a device is held or a fixed setting, and how parts and the
 * camera adapt. The fixture changes the simulated sensor or the setting, then steps one frame so
 * that the mounted detector can notice. Results are read from the detector, the display size, the
 * parents of layout parts and the camera viewport.
 */
#include "scene/orientation/DeviceOrientationDetector.h"
#include "scene/orientation/DeviceorientationFixer.h"
#include "scene/orientation/LayoutParts.h"
#include "support/scene/SceneTest.h"

namespace {

using namespace scene;
using Held = platform::DeviceOrientation;

class Orientation : public SceneTest {
protected:
    void Hold(Held held) {
        device.display.sensor = held;
        Step();
    }

    void Choose(OrientationSetting setting) {
        // The setting is copied into the reader, so the reader does not depend on this parameter
        // after Choose returns.
        DeviceorientationFixer::ReadSettingFrom([setting] { return static_cast<int>(setting); });
        DeviceorientationFixer::OrientationUpdate();
        // Forgets the last known orientation before the step, so that the detector evaluates the
        // new setting afresh.
        DeviceOrientationDetector::ClearPrevOrientation();
        Step();
    }

    DeviceOrientationDetector& detector = Mount<DeviceOrientationDetector>();
};

TEST_F(Orientation, FollowsTheDeviceExceptWhenItLiesFlat) {
    std::vector<bool> calls;
    detector.chengeOrientationAction = [&](bool later) { calls.push_back(later); };
    Hold(Held::Portrait);
    EXPECT_FALSE(detector.Horizontal());
    Hold(Held::LandscapeRight);
    Hold(Held::FaceUp);
    EXPECT_TRUE(detector.Horizontal());
    // The argument is false for the first report and true for the later one. Lying flat causes no
    // call and keeps the landscape layout.
    EXPECT_THAT(calls, testing::ElementsAre(false, true));
}

TEST_F(Orientation, AFixedSettingReshapesTheDisplayOnceAndThenHolds) {
    Choose(OrientationSetting::Portrait);
    EXPECT_EQ(device.display.Size(), QSize(720, 1280));
    EXPECT_EQ(DeviceorientationFixer::GetActiveOrientation(), platform::ScreenOrientation::Portrait);

    // A later resize to a wide shape neither turns the layout nor is forced back to portrait.
    device.display.Resize({900, 600});
    Step();
    EXPECT_FALSE(detector.Horizontal());
    EXPECT_EQ(device.display.Size(), QSize(900, 600));

    Choose(OrientationSetting::Landscape);
    Hold(Held::Portrait);
    EXPECT_TRUE(detector.Horizontal());
}

TEST_F(Orientation, ALatePartTakesTheLayoutAtOnceAndFollowsIt) {
    Hold(Held::LandscapeLeft);
    auto made = std::make_unique<DeviceOrientationInstantiateObjes>();
    // Both parents must be set before Adopt, because the part picks one as soon as it enters the
    // screen, without waiting for a frame.
    made->verticalParent = &Mount<Object>();
    made->horizontalParent = &Mount<Object>();
    const auto* part = runtime->Screen()->Adopt(std::move(made));
    EXPECT_EQ(part->Parent(), part->horizontalParent);

    Hold(Held::Portrait);
    EXPECT_EQ(part->Parent(), part->verticalParent);
    EXPECT_FALSE(part->horizontalParent->IsActive());
}

TEST_F(Orientation, TheLetterboxComesOnceTheTurnHasSettled) {
    detector.camera = &Mount<Camera>();
    detector.adjustAspect = detector.camera->Add<AdjustAspect>();
    device.display.Resize({2400, 1080});
    RunFor(1.4);
    EXPECT_EQ(detector.camera->Viewport(), QRectF(0, 0, 1, 1));
    RunFor(0.5);
    // Of the 2400 pixels, 0.8 gives 1920, which is 16:9 at a height of 1080, with 0.1 left free on
    // either side. The change comes between 1.4 and 1.9 seconds after the resize.
    EXPECT_EQ(detector.camera->Viewport(), QRectF(0.1, 0, 0.8, 1));
}

}  // namespace
