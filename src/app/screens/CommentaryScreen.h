#pragma once

#include "app/screens/Screen.h"
#include "services/prompt/InductionMahjongDialog.h"
#include "shell/help/CommentaryDialog.h"

namespace app {

class CommentaryScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    /// Comes first, to have the first look at the back key.
    SCENE_CHILD(services::InductionMahjongDialog, invitation, services::InductionMahjongDialog::Place::Help)
    SCENE_CHILD(shell::CommentaryDialog, hub)
};

}  // namespace app
