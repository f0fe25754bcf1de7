#include "table/dialogs/notice/NoticeDialog.h"

#include <algorithm>
#include <ranges>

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
    if (Slot() < 0) return;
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
    if (std::ranges::count(nodes, true, &NoticeDialogNode::IsActive) >= ActiveMax) {
        // The newest that is on: one that waited may outlast those after it.
        (*std::ranges::find(nodes | std::views::reverse, true, &NoticeDialogNode::IsActive))->Remove();
    }

    NoticeDialogNode* node = spare != nodes.end() ? *spare : nodeList->Add();
    node->SetUp(text, openingTime, [this] { NodeLeaveCallBack(); });
    node->SetSiblingIndex(nodeList->Count() - 1);
    SetActive(true);
    Arrange();
}

void NoticeDialog::NodeLeaveCallBack() {
    SetActive(std::ranges::any_of(nodeList->Children(), &scene::Object::IsActive));
    Arrange();
}

void NoticeDialog::SetRoom(int count) {
    room_ = std::max(count, 0);
    Arrange();
}

void NoticeDialog::Arrange() {
    const std::vector<NoticeDialogNode*> nodes = nodeList->All();
    // Those that wait count up to the first slot.
    int slot = std::min(room_ - static_cast<int>(std::ranges::count(nodes, true, &NoticeDialogNode::IsActive)), 0);
    for (NoticeDialogNode* node : nodes) {
        const bool shown = node->IsActive() && slot >= 0;
        node->SetSlot(shown ? slot : -1);
        slot += node->IsActive();
    }
}

}  // namespace table
