/*
 * Shows the waits that a discard would leave, with the number of unseen tiles and a furiten tint.
 * SetInfo draws on two caches, the waits by discard and the unseen counts, which last until
 * Initialize clears them. Showing and hiding is separate: SetInfo never opens the dialog, and
 * Close may put the hiding off through a routine.
 */
#include "table/dialogs/aids/ReachInfoDialog.h"

#include <algorithm>

#include "rules/table/TableUtil.h"

namespace table {

void ReachInfoDialog::Initialize() {
    machiInfoDictionary.clear();
    unOpenHaiCount.reset();
    NodeAllDelete();
}

void ReachInfoDialog::NodeAllDelete() {
    // Nodes are only switched off; NodeCreate takes them up again by index and adds one when they
    // run out.
    for (ResultMentsuNodeRoot* node : nodeList->All()) node->SetActive(false);
    SetWaitCount(0);
}

int ReachInfoDialog::SetInfo(const game::MahjongManager& table, const game::PlayerBase& player, rules::IHai hai) {
    NodeAllDelete();
    const std::vector<int> kinds = WaitKinds(player, hai);
    if (kinds.empty()) return -1;

    if (!unOpenHaiCount) unOpenHaiCount = rules::MahjongUtil::GetUnOpenhaiCount(table.View(), player.Index());
    const std::vector<int> furiten = rules::MahjongUtil::DahaiFuritenCheck(player.View(), kinds, hai);
    // One furiten kind is enough for the warning, even if others are not: with one of three
    // furiten it shows, and the result is still 1.
    furitenWaring->SetActive(!furiten.empty());

    bool anyClean = false;
    for (int index = 0; const int id : kinds) {
        const bool isFuriten = std::ranges::count(furiten, id) > 0;
        anyClean |= !isFuriten;
        NodeCreate(rules::MahjongUtil::HaiTypeArray[id], (*unOpenHaiCount)[id], index++, isFuriten);
    }
    SetWaitCount(std::ssize(kinds));
    return anyClean ? 1 : 0;
}

std::vector<int> ReachInfoDialog::WaitKinds(const game::PlayerBase& player, rules::IHai hai) {
    if (!machiInfoDictionary.contains(hai.Id())) {
        const auto keep = [&](std::vector<rules::MachiInfo> waits) {
            machiInfoDictionary[hai.Id()] = std::move(waits);
        };
        // The callback runs before GetMachiList returns, so the entry exists when it is read
        // below.
        GetMachiList(player.GetAllTeHai(), player.Melds(), hai, keep, true);
    }
    std::vector<int> kinds = rules::ShantenUtil::GetMachiIds(machiInfoDictionary[hai.Id()]);
    std::ranges::sort(kinds);
    return kinds;
}

void ReachInfoDialog::GetMachiList(rules::HaiSpan haiList, rules::MentsuSpan furoList, rules::IHai hai,
                                   const std::function<void(std::vector<rules::MachiInfo>)>& callback, bool full) {
    if (callback) callback(rules::ShantenUtil::GetMachiList(haiList, furoList, hai, full));
}

void ReachInfoDialog::NodeCreate(rules::IHai hai, int unseen, int index, bool furiten) {
    // Furiten takes precedence over the tint for a kind with no tile left unseen. A negative count
    // gives an empty text, which makes SetUp hide the label.
    const QString tint = furiten       ? FuritenColor
                         : unseen == 0 ? tiles::HaiBase::FixedColor
                                       : tiles::Hai2D::GetHaiColor(hai);
    ResultMentsuNodeRoot* node = index < nodeList->Count() ? nodeList->At(index) : nodeList->Add();
    node->SetUp({&hai, 1}, 0, 0, tint, 0, unseen < 0 ? QString() : QString::number(unseen));
    node->SetActive(true);
}

void ReachInfoDialog::Open() {
    // Stops a pending delayed close, which would otherwise hide the dialog just opened.
    closeRoutine.Stop();
    SetActive(true);
}

void ReachInfoDialog::Close(bool wait) {
    // A repeated call starts the delay afresh, and an immediate close leaves no routine behind to
    // hide a later preview.
    closeRoutine.Stop();
    if (wait && IsLive()) {
        closeRoutine = StartRoutine(CloseLater());
    } else {
        SetActive(false);
    }
}

scene::Routine ReachInfoDialog::CloseLater() {
    co_await scene::RealSeconds(closedTime);
    SetActive(false);
}

}  // namespace table
