#include "table/dialogs/notice/NoticeDialog.h"

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"

namespace table {

void NoticeDialogNode::SetUp(const QString& message, double leaveTime, std::function<void()> callBack) {
    text->SetText(message);
    leaveTime_ = leaveTime;
    callBack_ = std::move(callBack);
    SetActive(true);
}

void NoticeDialogNode::Remove() {
    SetActive(false);
    if (const auto callBack = std::exchange(callBack_, {})) callBack();
}

void NoticeDialogNode::Update() {
    leaveTime_ -= scene::Time().realDelta;
    if (leaveTime_ <= 0) Remove();
}

NoticeDialog* NoticeDialog::Instance() {
    return platform::Lasting<QPointer<NoticeDialog>>();
}

void NoticeDialog::Awake() {
    platform::Lasting<QPointer<NoticeDialog>>() = this;
    NodeLeaveCallBack();
}

void NoticeDialog::SetUp(const QString& text) {
    game::GameState& state = game::MahjongManager::State();
    if (state.TutorialMode) return;
    state.DebugSendString += text + '\n';

    const std::vector<NoticeDialogNode*> nodes = nodeList->All();
    const auto spare = std::ranges::find(nodes, false, &NoticeDialogNode::IsActive);
    if (std::ranges::count(nodes, true, &NoticeDialogNode::IsActive) >= ActiveMax) nodes.back()->Remove();

    NoticeDialogNode* node = spare != nodes.end() ? *spare : nodeList->Add();
    node->SetUp(text, openingTime, [this] { NodeLeaveCallBack(); });
    node->SetSiblingIndex(nodeList->Count() - 1);
    SetActive(true);
}

void NoticeDialog::NodeLeaveCallBack() {
    SetActive(std::ranges::any_of(nodeList->Children(), &scene::Object::IsActive));
}

}  // namespace table
