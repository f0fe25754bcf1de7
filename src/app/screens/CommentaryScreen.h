#pragma once

#include "app/screens/Screen.h"
#include "shell/help/CommentaryDialog.h"

namespace app {

class CommentaryScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(shell::CommentaryDialog, hub)
};

}  // namespace app
