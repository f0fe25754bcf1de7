#pragma once

#include "app/screens/Screen.h"

namespace app {

class SettingScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace app
