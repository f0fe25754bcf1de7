/*
 * Puts the title manager, the bgm player and, in debug mode, a set of test buttons on one screen.
 * `title` must stay declared above `testButtons`, whose initialiser dereferences it: members are
 * built in declaration order.
 */
#pragma once

#include "app/screens/Screen.h"
#include "devtools/title/TitleTestButtons.h"
#include "shell/title/TitleManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/PlaySound.h"

namespace app {

class TitleScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(devtools::TitleTestButtons* testButtons MEMBER testButtons CONSTANT)
    SCENE_CHILD(shell::TitleManager, title)
    SCENE_CHILD(store::PlaySound, music, store::Sound::Name::bgm)

public:
    /// Null outside developer mode.
    devtools::TitleTestButtons* const testButtons =
        store::Debug().DebugMode ? title->debugObject->Add<devtools::TitleTestButtons>(*title) : nullptr;
};

}  // namespace app
