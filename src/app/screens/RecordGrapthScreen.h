#pragma once

#include "app/screens/Screen.h"

namespace app {

class RecordGrapthScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace app
