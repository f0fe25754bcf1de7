#pragma once

#include "scene/widgets/Widgets.h"
#include "store/saved/Saved.h"

namespace shell {

/// Invites a user who has just been registered to the tutorials, once. Whoever holds it wires `startButton`.
class TutorialRecommendDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, root)
    SCENE_CHILD(scene::Button, startButton, "はじめる")
    SCENE_CHILD(scene::Button, skipButton, "スキップ")

public:
    /// 1 once it has been shown.
    static constexpr store::Saved<int> TutorialRecommend{"TutorialRecommend", 0, store::Write::WithNextSave};

    TutorialRecommendDialog();

    void SkipTutorialProgress();

    /// While this holds it waits its turn: under another dialog, the back key would close it unseen.
    std::function<bool()> occupied = [] { return false; };

protected:
    void Update() override;
};

}  // namespace shell
