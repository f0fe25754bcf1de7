#pragma once

#include "scene/widgets/Widgets.h"

namespace scene {

/// Holds a button back for a while each time it appears, so that a hasty tap can't confirm something grave.
class DelayedActiveButton : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, button)

public:
    explicit DelayedActiveButton(double seconds = 2) : activateTime(seconds) {}

    /// In game time.
    double activateTime;

protected:
    void OnEnable() override { StartRoutine(Activate()); }

private:
    Routine Activate();
};

}  // namespace scene
