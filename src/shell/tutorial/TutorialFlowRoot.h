#pragma once

#include <map>

#include "shell/tutorial/TutorialFlow.h"

namespace shell {

/// What a tutorial leaves to the user. A step can hand a decision over, and none takes it back.
struct TutorialSwitches {
    /// The replay makes the user's recorded discards by itself.
    bool autoSetDahai = true;
    /// The user answers the offers after the own draw with the call buttons.
    bool notCallNakiBeforeFinish = false;
};

/// The steps of one tutorial, in groups that each hold the replay at one recorded action. It is on while a group is
/// open, so declare it with SCENE_HIDDEN. Groups open in the order of their keys, each at most once.
class TutorialFlowRoot : public scene::Object {
public:
    explicit TutorialFlowRoot(TutorialSwitches& managerSwitches) : switches(managerSwitches) {}

    /// Builds the groups, and gives each step the text of its position.
    void Initialize(const QStringList& texts);
    /// A group under that key is still to finish.
    bool IndexJudge(int index) const;
    void OpenTutorialFlow(int index);
    /// Closes the shown step, and shows the next one or ends the group.
    void FlowNext();

    TutorialSwitches& switches;
    std::vector<TutorialFlow*> tutorialFlowList;
    /// A group is open.
    bool tutorialFlowWait = false;
    /// On between groups.
    scene::Object* cover = nullptr;

private:
    std::map<int, std::vector<TutorialFlow*>> tutorialFlowDictionary;
    int nowOpenFlow = 0;
    std::size_t nowFlowProgress = 0;
    int endFlow = -1;
};

}  // namespace shell
