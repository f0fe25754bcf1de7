/*
 * Extends the base screen by one child, a `PaifuTvManager`.
 */
#pragma once

#include "app/screens/Screen.h"
#include "online/tv/PaifuTvManager.h"

namespace app {

class TVScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(online::PaifuTvManager, tv)
};

}  // namespace app
