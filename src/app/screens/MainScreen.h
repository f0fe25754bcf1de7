#pragma once

#include "app/screens/Screen.h"
#include "scene/Runtime.h"
#include "shell/boot/MainManager.h"

namespace app {

/// The boot screen, which shows nothing and leaves the boot object behind.
class MainScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { scene::Kept<shell::MainManager>(); }
};

}  // namespace app
