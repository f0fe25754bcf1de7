#pragma once

#include <QSize>
#include <functional>

#include "platform/Display.h"
#include "scene/orientation/AdjustAspect.h"

namespace scene {

class DeviceOrientationObjeBase;

/// Decides, for its screen, between the portrait and the landscape layout.
class DeviceOrientationDetector : public Object {
    Q_OBJECT

public:
    /// The detector of the current screen, if it has one.
    static DeviceOrientationDetector* Instance();
    /// The layout is landscape.
    static bool Horizontal();
    /// The canvas that the layout is made for.
    static QSize ReferenceResolution() { return Horizontal() ? QSize(800, 450) : QSize(450, 800); }
    /// Has the layout decided anew in the next frame, as after a change of the setting.
    static void ClearPrevOrientation();

    void OrientationChenge();
    /// Letterboxes once, as soon as the display has settled.
    Routine AdJustAspectWait();

    AdjustAspect* adjustAspect = nullptr;
    Camera* camera = nullptr;
    std::vector<DeviceOrientationObjeBase*> deviceOrientationObjeList;
    /// Called last: with false for the screen's first layout, then with true.
    std::function<void(bool)> chengeOrientationAction;

Q_SIGNALS:
    /// The layout parts have been set up; the window and the banners follow.
    void laidOut(bool horizontal);

protected:
    void Awake() override;
    void Start() override { StartRoutine(KeepLetterbox()); }
    void Update() override { OrientationChenge(); }

private:
    void LayOut();
    Routine KeepLetterbox();

    bool ini = false;
    double chengedWaitTime = 0;
};

}  // namespace scene
