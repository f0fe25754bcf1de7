#pragma once

#include "online/tv/PaifuTvManager.h"
#include "shell/help/HelpManager.h"
#include "shell/tutorial/TutorialListManager.h"

namespace shell {

/// The help screen's hub, which only switches its panels on and off.
class CommentaryDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(shell::TutorialListManager, tutorialListManager)
    SCENE_HIDDEN(shell::HelpManager, helpManager)
    SCENE_HIDDEN(online::PaifuTvManager, paifuTvManager, /*commentaryMode*/ true)

    /// All the titles; its value is the tab shown.
    SCENE_CHILD(scene::Dropdown, tabs)
    SCENE_CHILD(scene::Label, tabText)
    /// The arrows, each with the title of the tab that it leads to.
    SCENE_CHILD(scene::Button, tabLeft)
    SCENE_CHILD(scene::Button, tabRight)
    SCENE_CHILD(scene::Button, backButton)

public:
    enum Tab { kTutorials, kRules, kYaku, kVideos, kTabCount };

    CommentaryDialog();

    /// The tab that the screen opens on. It keeps its value for the rest of the run.
    static int& OpenTab();
    static int GetCycleTabIndex(int tabIndex);

    void TabChenge(int plus);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void UpdateTabLayout();
    void ShowTitles();
    void Back();

    int nowTabIndex = kTutorials;
};

}  // namespace shell
