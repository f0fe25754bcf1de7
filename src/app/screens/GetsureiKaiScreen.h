#pragma once

#include "app/screens/Screen.h"

namespace app {

class GetsureiKaiScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace app
