/*
 * Adds one child, `recordManager`, to the orientation objects that `Screen` supplies.
 */
#pragma once

#include "app/screens/Screen.h"
#include "online/record/RecordManager.h"

namespace app {

class RecordScreen : public app::Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(online::RecordManager, recordManager)
};

}  // namespace app
