/*
 * Keeps a tab's page buttons and arrows in step with its scroll area. Update watches the area's
 * index and reports a change through a callback, whose owner can then call UpdateLayout.
 */
#include "online/record/RecordScrollManager.h"

namespace online {

RecordPage& RecordScrollManager::AddPage(const QString& title) {
    RecordPage* page = content->Add();
    page->SetTitle(title);
    // ScrollTo clamps to this count, so a page left out of it could not be reached.
    snapScrollRect->SetHPageNum(content->Count());
    recordButtonList->SetOptions(recordButtonList->Options() << title);
    return *page;
}

void RecordScrollManager::UpdateLayout() {
    const int page = snapScrollRect->HIndex();
    recordButtonList->SetValue(page);
    leftPageMoveObje->SetActive(page > 0);
    rightPageMoveObje->SetActive(page + 1 < snapScrollRect->HPageNum());
}

void RecordScrollManager::Update() {
    // lastIndex_ starts at -1, so the first call outside a drag reports a page too.
    if (snapScrollRect->GetDragging() || snapScrollRect->HIndex() == lastIndex_) return;
    lastIndex_ = snapScrollRect->HIndex();
    if (updatePageAction) updatePageAction();
}

}  // namespace online
