#pragma once

#include "app/screens/Screen.h"
#include "services/prompt/InductionMahjongDialog.h"
#include "shell/help/CommentaryDialog.h"

namespace app {

class CommentaryScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(shell::CommentaryDialog, hub)
    SCENE_CHILD(services::InductionMahjongDialog, invitation, services::InductionMahjongDialog::Place::Help)
};

}  // namespace app
