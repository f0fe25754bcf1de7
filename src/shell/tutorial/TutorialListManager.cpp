/*
 * Fills the list of tutorials and starts the chosen one. Each time the list is switched on, its
 * rows are written anew and those never started move to the front. Selecting a row stores its
 * number and asks for confirmation, and the start button launches the stored number.
 */
#include "shell/tutorial/TutorialListManager.h"

#include "shell/tutorial/TutorialManager.h"

namespace shell {

TutorialListNode::TutorialListNode() {
    OnClick([this] { Select(); });
}

bool TutorialListNode::SetInfo(TutorialListManager& manager, int number, const QString& title) {
    tutorialListManager = &manager;
    index = number;
    SetText(title);
    numberText->SetText(QString::number(number + 1));
    summaryText->SetText(TutorialScript::Of(number).summary);
    viewed = TutorialManager::StartCount(number) > 0;
    viewedFlag->SetActive(viewed);
    newFlag->SetActive(!viewed);
    return viewed;
}

void TutorialListNode::Select() {
    tutorialListManager->NodeSelect(*this);
}

TutorialListManager::TutorialListManager() {
    startButton->OnClick([this] { StartTutorial(); });
}

int TutorialListManager::GetNotViewTutorialCount() {
    // StartCount is the projection here, so this counts the numbers whose start count equals 0.
    return static_cast<int>(std::ranges::count(std::views::iota(0, kTutorialCount), 0, &TutorialManager::StartCount));
}

void TutorialListManager::NodeCreate() {
    while (nodeList.size() < kTutorialCount) nodeList.push_back(content->Add());
    for (int number = 0; number < kTutorialCount; ++number) {
        nodeList[number]->SetInfo(*this, number, TutorialScript::Of(number).title);
    }
    std::vector<TutorialListNode*> order = nodeList;
    // Works on a copy, because nodeList must keep row n for tutorial n. Of rows 0 to 3 with 0 and
    // 2 viewed, the order becomes 1, 3, 0, 2.
    std::ranges::stable_partition(order, std::not_fn(&TutorialListNode::GetViewed));
    for (int place = 0; TutorialListNode * node : order) node->SetSiblingIndex(place++);
}

void TutorialListManager::NodeSelect(const TutorialListNode& node) {
    selectID = node.index;
    confirmationText->SetText(QString("チュートリアル%1\n<color=#00D7EAFF>%2</color>\nを開始します。\nよろしいですか？")
                                  .arg(selectID + 1)
                                  .arg(node.Text()));
    confirmationDialog->SetActive(true);
}

void TutorialListManager::StartTutorial() {
    // Makes the tutorial layer offer the way back to the list.
    TutorialManager::CallSettingMode() = true;
    TutorialManager::TutorialStart(selectID);
}

}  // namespace shell
