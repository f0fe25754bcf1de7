/*
 * Adds a `SettingManager` child to the base screen and nothing more.
 */
#pragma once

#include "app/screens/Screen.h"
#include "shell/settings/SettingManager.h"

namespace app {

class SettingScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(shell::SettingManager, settings)
};

}  // namespace app
