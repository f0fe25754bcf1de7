/*
 * Writes an index into sample rows, under three policies: a bounded list that hides rows outside
 * it, an endless one, and one whose rows keep their first numbers.
 */
#include "online/list/ItemControllers.h"

namespace online {
namespace {

constexpr int kIconCount = 30;

void Number(ScrollRow& row, int count) {
    if (Item* item = row.Find<Item>()) item->UpdateItem(count);
}

}  // namespace

void Item::UpdateItem(int count) {
    // Shown counting from one, with at least two digits: index 0 gives "01", index -1 gives "00".
    uiText->SetText(QString::asprintf("%.2d", count + 1));
    // The index can be negative, and a negative remainder would be no valid position in the list.
    uiBackground->SetColor(colors[std::abs(count) % colors.size()]);
    uiIcon->SetSprite(QString::asprintf("icon%03d", std::abs(count) % kIconCount + 1));
}

void ItemControllerLimited::OnPostSetupItems(InfiniteScroll& list) {
    list.Subscribe(*this);
    list.SetUnrestricted(false);
    list.SetLength(list.itemScale * max);
}

void ItemControllerLimited::OnUpdateItem(int itemCount, ScrollRow& obj) {
    const bool exists = itemCount >= 0 && itemCount < max;
    if (exists) Fill(itemCount, obj);
    obj.SetActive(exists);
}

void ItemControllerLimited::Fill(int index, ScrollRow& row) {
    Number(row, index);
}

void ItemControllerInfinite::OnPostSetupItems(InfiniteScroll& list) {
    list.Subscribe(*this);
    list.SetUnrestricted(true);
}

void ItemControllerInfinite::OnUpdateItem(int itemCount, ScrollRow& obj) {
    Number(obj, itemCount);
}

void ItemControllerLoop::OnPostSetupItems(InfiniteScroll& list) {
    // Without Subscribe the moved rows are not refilled, so the same numbers come round again.
    list.SetUnrestricted(true);
    isSetuped_ = true;
}

void ItemControllerLoop::OnUpdateItem(int itemCount, ScrollRow& obj) {
    if (!isSetuped_) Number(obj, itemCount);
}

}  // namespace online
