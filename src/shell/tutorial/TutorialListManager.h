#pragma once

#include "scene/widgets/Widgets.h"

namespace shell {

class TutorialListManager;

/// One row of the tutorial list. Its text is the title.
class TutorialListNode : public scene::Button {
    Q_OBJECT
    QML_ELEMENT
    /// "1" for the first tutorial.
    SCENE_CHILD(scene::Label, numberText)
    SCENE_CHILD(scene::Label, summaryText)
    SCENE_CHILD(scene::Label, newFlag, "NEW")
    SCENE_HIDDEN(scene::Label, viewedFlag, "既読")

public:
    TutorialListNode();

    /// Answers whether that tutorial has ever been started.
    bool SetInfo(TutorialListManager& manager, int number, const QString& title);
    void Select();
    bool GetViewed() const { return viewed; }

    int index = 0;

private:
    TutorialListManager* tutorialListManager = nullptr;
    bool viewed = false;
};

/// The first tab of the help screen: the seven tutorials, those not yet started first.
class TutorialListManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(shell::TutorialListNode, content)
    SCENE_HIDDEN(scene::Dialog, confirmationDialog)
    SCENE_CHILD(scene::Label, confirmationText)
    SCENE_CHILD(scene::Button, startButton, "開始する")

public:
    TutorialListManager();

    static int GetNotViewTutorialCount();

    void NodeCreate();
    void NodeSelect(const TutorialListNode& node);
    void StartTutorial();

protected:
    void OnEnable() override { NodeCreate(); }

private:
    /// The rows in the order of their tutorials.
    std::vector<TutorialListNode*> nodeList;
    int selectID = 0;
};

}  // namespace shell
