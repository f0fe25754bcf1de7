/*
 * Walks through the step groups: one opens at its key, FlowNext moves along it, and its end stores
 * the key in endFlow. Initialize must run first, as it fills the map.
 */
#include "shell/tutorial/TutorialFlowRoot.h"

namespace shell {

void TutorialFlowRoot::Initialize(const QStringList& texts) {
    for (int position = 0; TutorialFlow * flow : tutorialFlowList) {
        if (flow->setDictionary) tutorialFlowDictionary[flow->reproductionIndex].push_back(flow);
        // Steps beyond the last text get an empty string.
        flow->SetInfo(*this, texts.value(position++));
    }
}

bool TutorialFlowRoot::IndexJudge(int index) const {
    // With endFlow at 4, keys 3 and 4 are refused, and 7 passes if it has a group.
    return endFlow < index && tutorialFlowDictionary.contains(index);
}

void TutorialFlowRoot::OpenTutorialFlow(int index) {
    nowOpenFlow = index;
    nowFlowProgress = 0;
    tutorialFlowDictionary.at(index).front()->SetActive(true);
    tutorialFlowWait = true;
    SetActive(true);
    if (cover) cover->SetActive(false);
}

void TutorialFlowRoot::FlowNext() {
    if (!tutorialFlowWait) return;
    const std::vector<TutorialFlow*>& group = tutorialFlowDictionary.at(nowOpenFlow);
    group[nowFlowProgress]->SetActive(false);
    if (++nowFlowProgress < group.size()) return group[nowFlowProgress]->SetActive(true);

    tutorialFlowWait = false;
    nowFlowProgress = 0;
    endFlow = nowOpenFlow;
    SetActive(false);
    // No cover returns after the tutorial's very last step.
    if (cover && group.back() != tutorialFlowList.back()) cover->SetActive(true);
}

}  // namespace shell
