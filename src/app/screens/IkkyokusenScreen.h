/*
 * Gives the base screen a single child object, the `DailyManager` named `manager`.
 */
#pragma once

#include "app/screens/Screen.h"
#include "online/daily/DailyManager.h"

namespace app {

class IkkyokusenScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(online::DailyManager, manager)
};

}  // namespace app
