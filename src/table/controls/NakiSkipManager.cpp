/*
 * Keeps the calls-off switch, its caption and its toast in step with the stored value. The button
 * flips it, SetSkip turns it on, and Start turns it off.
 */
#include "table/controls/NakiSkipManager.h"

#include "round/table/MahjongManager.h"
#include "store/saved/SaveData.h"

namespace table {

using store::SaveData::NakiSkip;

NakiSkipManager::NakiSkipManager(game::MahjongManager& table) : table_(table) {
    nakiSkipText->OnClick([this] { NakiSkipChenge(); });
}

void NakiSkipManager::Start() {
    // The check spares a disk write when calls are already on, since Set saves at once.
    if (NakiSkip()) NakiSkip.Set(false);
    NakiSkipUpdateLayout();
}

void NakiSkipManager::NakiSkipChenge() {
    Change(!NakiSkip());
}

void NakiSkipManager::SetSkip() {
    Change(true);
}

void NakiSkipManager::Change(bool skip) {
    // Must come first: the toast and the caption both read the value back from the store.
    NakiSkip.Set(skip);
    ErrorPrint();
    NakiSkipUpdateLayout();
}

void NakiSkipManager::NakiSkipUpdateLayout() {
    SetSkipping(NakiSkip());
    nakiSkipText->SetText(Skipping() ? "鳴き\nなし" : "鳴き\nあり");
}

void NakiSkipManager::ErrorPrint() {
    table_.roles.presenter->Toast(NakiSkip() ? "鳴きなしになりました" : "鳴きありになりました");
}

}  // namespace table
