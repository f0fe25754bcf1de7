/*
 * Lays out a winning hand with its dora indicators, then reveals them piece by piece. SetInfo
 * builds all the nodes at once and notes in strokes_ which of them appear together, so the order
 * of the pushes is the order of the reveal: indicators, hand, winning tile. It switches them off
 * and only then activates the dialog, whose first activation starts the routine that walks
 * strokes_ and switches them on again. table_ must be set before that, since it hosts the routine.
 */
#include "table/dialogs/result/ResultMentsuDialog.h"

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "rules/tile/HaiUtility.h"
#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"

namespace table {
namespace {

using rules::HaiUtility::Contains;

/// The concealed groups, the one that the winning tile completed, then the melds.
rules::MentsuList InDisplayOrder(const rules::MentsuComp& reading) {
    rules::MentsuList groups(reading.AllMentsu().begin(), reading.AllMentsu().end());
    std::ranges::stable_sort(groups, [](auto& a, auto& b) { return rules::MentsuComp::SortByMentsuList(a, b) < 0; });
    // The keys are 0 for a concealed group, 1 for the group with the winning tile and 2 for a
    // meld. Being stable, this sort keeps the order made above within each key.
    std::ranges::stable_sort(groups, {}, [&](const rules::IMentsu& group) {
        return group.Holds(reading.Last()) ? 1 : group.NakiType() == rules::NakiType::NakiPass ? 0 : 2;
    });
    // A chi is kept from right to left, as it lies on the table.
    for (rules::IMentsu& group : groups) {
        if (group.NakiType() == rules::NakiType::Chi && !group.Holds(reading.Last())) {
            std::ranges::reverse(group.HaiList());
        }
    }
    return groups;
}

/// Every tile is shown upright and face up, so a meld is told by its caption. Empty for a group of the hand.
QString CallName(rules::NakiType type) {
    switch (type) {
        case rules::NakiType::Chi: return "チー";
        case rules::NakiType::Pon: return "ポン";
        case rules::NakiType::AnKan: return "暗カン";
        case rules::NakiType::DaiMinKan: return "明カン";
        case rules::NakiType::KaKan: return "加カン";
        default: return {};
    }
}

}  // namespace

void ResultMentsuDialog::SetInfo(const game::PlayerBase& player) {
    const game::GameState& state = game::MahjongManager::State();
    table_ = &player.mahjongManager;
    AddIndicators(*doraContent, state.doraHyoujiHaiList);
    AddIndicators(*uraDoraContent, state.uraDoraHyoujiHai);
    // Ura dora count only for a winner in riichi. For others the row is hidden, though its nodes
    // are still built and queued.
    uraDoraRoot->SetActive(player.IsReached() && !state.uraDoraHyoujiHai.empty());

    const rules::MentsuComp& reading = player.bestTensuInfo->mentsuComp;
    if (reading.AllHai().size() <= game::MahjongManager::TeHaiCount) {
        AddLooseTiles(player, reading);
    } else {
        AddGroups(player, reading);
    }
    // Both branches above leave the winning tile out, so it is added once here, as the last column
    // and the last stroke.
    const rules::IHai last = reading.Last();
    strokes_.push_back({NodeCreate(player, {&last, 1}, paddingVaule)});

    for (const Stroke& stroke : strokes_) {
        for (scene::Object* node : stroke) node->SetActive(false);
    }
    SetActive(true);
}

void ResultMentsuDialog::AddIndicators(scene::List<ResultMentsuNode>& content, rules::HaiSpan indicators) {
    for (const rules::IHai hai : indicators) {
        ResultMentsuNode* node = content.Add();
        node->Initialize(hai, tiles::Hai2D::GetHaiColor(hai));
        strokes_.push_back({node});
    }
}

// Thirteen orphans and thirteen unconnected tiles have no groups to show.
void ResultMentsuDialog::AddLooseTiles(const game::PlayerBase& player, const rules::MentsuComp& reading) {
    for (const rules::IHai& hai : rules::HaiUtility::Sort(player.GetAllTeHai())) {
        if (!hai.IsSame(reading.Last())) strokes_.push_back({NodeCreate(player, {&hai, 1}, 0)});
    }
}

void ResultMentsuDialog::AddGroups(const game::PlayerBase& player, const rules::MentsuComp& reading) {
    for (const rules::IMentsu& group : InDisplayOrder(reading)) {
        // The columns of a group share one stroke and so appear together. The reference stays
        // valid because nothing in the loop below adds to strokes_.
        Stroke& stroke = strokes_.emplace_back();
        const std::vector<rules::HaiList> columns = ToColumns(group);
        for (const rules::HaiList& column : columns) {
            if (Contains(column, reading.Last())) continue;
            // Only the first column shown of a group is set apart, and not in the first group: two
            // groups of three columns get 0, 0, 0, 4, 0, 0.
            const bool parted = stroke.empty() && mentsuContent->Count() > 0;
            ResultMentsuNodeRoot* node = NodeCreate(player, column, parted ? kGroupPadding : 0);
            if (stroke.empty()) {
                node->SetCallName(CallName(group.NakiType()));
                node->SetCallSize(std::ssize(columns));
            }
            stroke.push_back(node);
        }
    }
}

ResultMentsuNodeRoot* ResultMentsuDialog::NodeCreate(const game::PlayerBase& player, rules::HaiSpan haiList,
                                                     int padding) {
    const game::GameState& state = game::MahjongManager::State();
    // The first tile stands for the whole column. An id that is listed twice among the dora counts
    // as 2.
    const int id = haiList.front().Id();
    const int dora = std::ranges::count(state.doraHaiList, id, &rules::IHai::Id);
    const int uraDora = player.IsReached() ? std::ranges::count(state.uraDoraHai, id, &rules::IHai::Id) : 0;
    const bool marked = store::SaveData::DoraMark() && dora + uraDora > 0;

    ResultMentsuNodeRoot* node = mentsuContent->Add();
    node->SetUp(haiList, dora, uraDora, marked ? tiles::HaiBase::DoraMarkColor : tiles::HaiBase::WhiteColor, padding);
    return node;
}

void ResultMentsuDialog::OnEnable() {
    // The exchange returns false once, on the first showing; later ones stop here and leave the
    // nodes as they are.
    if (std::exchange(ini, true)) return;
    store::SoundManager::PlaySe(store::Sound::Name::lineup);
    // The table hosts it, so that it goes on while another tab or another page is shown.
    table_->StartRoutine(CreateNode());
}

scene::Routine ResultMentsuDialog::CreateNode() {
    for (const Stroke& stroke : strokes_) {
        for (scene::Object* node : stroke) node->SetActive(true);
        co_await scene::RealSeconds(timeInterval);
    }
}

}  // namespace table
