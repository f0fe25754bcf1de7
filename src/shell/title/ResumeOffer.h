#pragma once

#include <functional>
#include <optional>

#include "round/suspend/RestartHalfwayData.h"
#include "scene/widgets/Widgets.h"

namespace shell {

/// Stands between the title's buttons and a suspended game, so that the user never loses one without being asked.
class ResumeOffer : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Dialog, restartHalfwayDialog)
    SCENE_CHILD(scene::Label, restartHalfwayInfo)
    SCENE_CHILD(scene::Button, resumeButton, "再開する")
    SCENE_CHILD(scene::Button, declineButton, "再開しない")

    /// The warning before the game is discarded.
    SCENE_HIDDEN(scene::Dialog, nonRestartDialog)
    SCENE_CHILD(scene::Label, nonRestartTextInfo)
    SCENE_CHILD(scene::Button, discardButton, "削除する")

    /// Why a tournament game can't be resumed: no answer yet, no tournament, or a later one.
    SCENE_HIDDEN(scene::Dialog, restartHalfwayLoadingGetsureikaiDialog)
    SCENE_HIDDEN(scene::Dialog, restartHalfwayNullGetsureikaiDialog)
    SCENE_HIDDEN(scene::Dialog, restartHalfwayEventIdOverGetsureikaiDialog)

public:
    using Action = std::function<void()>;

    ResumeOffer();

    /// Runs `action` at once when no game is suspended, and otherwise only if the user discards the game.
    void Before(Action action);
    /// Reads and describes the suspended game. One that can't be read is dropped.
    bool HaveRestartHalfwayData();
    void RestartHalway();
    void NonRestartHalway();

    /// For the back key.
    std::vector<scene::Object*> Closable() const;

    /// The server has answered about the tournament.
    bool getsureiKaiLoaded = false;

private:
    void CheckRestartMode();

    std::optional<game::RestartHalfwayData> restartHalfwayData;
    Action nonRestartAction;
};

}  // namespace shell
