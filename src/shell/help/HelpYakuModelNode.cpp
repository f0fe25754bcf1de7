#include "shell/help/HelpYakuModelNode.h"

#include "scene/Runtime.h"

namespace shell {
namespace {

constexpr double kStepSeconds = 0.001;
constexpr double kSidewaysWidth = 4.0 / 3;

}  // namespace

void HelpHaiNode::Initialize(rules::IHai hai, bool reverse, bool ignoreHaiColor) {
    SetImageFront(true);
    Hai2D::Initialize(hai, reverse, ignoreHaiColor);
}

void HelpHaiNodeRoot::SetUp(std::span<const HelpHaiModel> entries, int padding) {
    helpHaiNode->Clear();
    for (const HelpHaiModel& entry : entries) helpHaiNode->Add()->Initialize(entry.GetIHai(), entry.reverse, true);
    SetPadding(padding);
}

void HelpYakuModelNode::SetInfo(const HelpYakuModel& model) {
    kanjiName->SetText(model.kanjiName);
    katakanaName->SetText(model.katakanaName);
    menzenInfo->SetText("面前:" + model.menzenInfo);
    furoInfo->SetText("副露等:" + model.furoInfo);
    des->SetText(model.des);
    NodeCreate(model.helpHaiModelList);
}

void HelpYakuModelNode::NodeCreate(const std::vector<HelpHaiModel>& entries) {
    helpHaiNodeRootList->Clear();
    helpHaiModel = entries;
    i = 0;
    padding = 0;
    timeM = 0;
    Measure();
}

void HelpYakuModelNode::Update() {
    if (IsDealt()) return;
    timeM += scene::Time().delta;
    if (timeM < kStepSeconds) return;
    timeM = 0;

    if (helpHaiModel[i].IsGap()) {
        ++i;
        padding += kGapPadding;
        return;
    }
    const auto entries = ColumnAt(i);
    HelpHaiNodeRoot* column = helpHaiNodeRootList->Add();
    column->SetUp(entries, std::exchange(padding, 0));
    column->SetWinning(IsWinningTile(i));
    i += entries.size();
}

std::span<const HelpHaiModel> HelpYakuModelNode::ColumnAt(std::size_t index) const {
    const auto rest = std::span(helpHaiModel).subspan(index);
    const bool stacked =
        rest.size() > 1 && rest[0].naki && rest[1].naki && rest[0].GetIHai().Id() == rest[1].GetIHai().Id();
    return rest.first(stacked ? 2 : 1);
}

/// A whole hand ends in a gap, the winning tile and another gap.
bool HelpYakuModelNode::IsWinningTile(std::size_t index) const {
    return index > 0 && index + 2 == helpHaiModel.size() && helpHaiModel[index - 1].IsGap() &&
           helpHaiModel.back().IsGap();
}

void HelpYakuModelNode::Measure() {
    double width = 0;
    int gaps = 0;
    for (std::size_t index = 0; index < helpHaiModel.size(); index += ColumnAt(index).size()) {
        const HelpHaiModel& entry = helpHaiModel[index];
        if (!entry.IsGap()) width += entry.naki ? kSidewaysWidth : 1;
        if (entry.IsGap() && index + 1 < helpHaiModel.size()) ++gaps;
    }
    SetWidthInTiles(std::max(width, 1.0));
    SetTotalPadding(gaps * kGapPadding);
}

}  // namespace shell
