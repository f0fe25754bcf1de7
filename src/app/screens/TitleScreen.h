#pragma once

#include "app/screens/Screen.h"
#include "shell/title/TitleManager.h"
#include "store/media/PlaySound.h"

namespace app {

class TitleScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(shell::TitleManager, title)
    SCENE_CHILD(store::PlaySound, music, store::Sound::Name::bgm)
};

}  // namespace app
