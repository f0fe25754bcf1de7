/*
 * Redraws the graph when the orientation detector calls back with true; a call with false changes
 * nothing.
 */
#pragma once

#include "app/screens/Screen.h"
#include "online/record/RecordGrapthManager.h"

namespace app {

class RecordGrapthScreen : public app::Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(online::RecordGrapthManager, recordGrapthManager)

public:
    RecordGrapthScreen() {
        orientation->chengeOrientationAction = [this](bool turned) {
            if (turned) recordGrapthManager->Redraw();
        };
    }
};

}  // namespace app
