/*
 * A screen without logic of its own: one manager child does the work.
 */
#pragma once

#include "app/screens/Screen.h"
#include "online/tournament/GetsureiKaiManager.h"

namespace app {

class GetsureiKaiScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(online::GetsureiKaiManager, manager)
};

}  // namespace app
