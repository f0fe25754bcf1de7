/*
 * Shows one yaku's texts and deals its example hand column by column. `SetInfo` fills the labels
 * and passes the entries to `NodeCreate`, which resets the deal and measures the finished row.
 * `Update` then adds columns from `i` on, moving `offset_` along, until `IsDealt`. `Measure` walks
 * the same columns with the same widths, so a change to either walk must be made to both.
 */
#include "shell/help/HelpYakuModelNode.h"

#include "scene/Runtime.h"
#include "store/media/SoundManager.h"

namespace shell {
namespace {

constexpr double kStepSeconds = 0.001;
constexpr double kSidewaysWidth = 4.0 / 3;
constexpr double kGapWidth = 0.25;
constexpr double kNarrowRowWidth = 10;

// The gap is tested first, so a gap counts 0.25 whatever its `naki` says. A called tile lies
// sideways and takes 4/3 of an upright one.
double WidthOf(const HelpHaiModel& entry) {
    return entry.IsGap() ? kGapWidth : entry.naki ? kSidewaysWidth : 1;
}

}  // namespace

void HelpHaiNode::Initialize(rules::IHai hai, bool reverse, bool ignoreHaiColor) {
    SetImageFront(true);
    Hai2D::Initialize(hai, reverse, ignoreHaiColor);
}

void HelpHaiNodeRoot::SetUp(std::span<const HelpHaiModel> entries, double offset) {
    helpHaiNode->Clear();
    for (const HelpHaiModel& entry : entries) helpHaiNode->Add()->Initialize(entry.GetIHai(), entry.reverse, true);
    SetOffset(offset);
}

void HelpYakuModelNode::SetInfo(const HelpYakuModel& model) {
    kanjiName->SetText(model.kanjiName);
    katakanaName->SetText(model.katakanaName);
    menzenInfo->SetText("面前:" + model.menzenInfo);
    furoInfo->SetText("副露等:" + model.furoInfo);
    des->SetText(model.des);
    NodeCreate(model.helpHaiModelList);
    // The example is laid out as a short run of tiles, like the hand of a win.
    store::SoundManager::PlaySe(store::Sound::Name::lineup_sample);
}

void HelpYakuModelNode::NodeCreate(const std::vector<HelpHaiModel>& entries) {
    helpHaiNodeRootList->Clear();
    // The entries must be in place before `Measure`, which reads them through `ColumnAt`.
    helpHaiModel = entries;
    i = 0;
    offset_ = 0;
    timeM = 0;
    Measure();
}

void HelpYakuModelNode::Update() {
    if (IsDealt()) return;
    timeM += scene::Time().delta;
    if (timeM < kStepSeconds) return;
    // Time left over is dropped, so a long frame still deals one column and not several.
    timeM = 0;

    const auto entries = ColumnAt(i);
    // A gap adds no node, but it still uses up a step and moves the next column by 0.25.
    if (!entries[0].IsGap()) {
        HelpHaiNodeRoot* column = helpHaiNodeRootList->Add();
        column->SetUp(entries, offset_);
        column->SetWinning(IsWinningTile(i));
    }
    offset_ += WidthOf(entries[0]);
    i += entries.size();
}

// `index` must lie inside the list, as a column holds at least one entry. Two called tiles in a
// row with the same id share a column, and callers step on by the size returned.
std::span<const HelpHaiModel> HelpYakuModelNode::ColumnAt(std::size_t index) const {
    const auto rest = std::span(helpHaiModel).subspan(index);
    const bool stacked =
        rest.size() > 1 && rest[0].naki && rest[1].naki && rest[0].GetIHai().Id() == rest[1].GetIHai().Id();
    return rest.first(stacked ? 2 : 1);
}

/// A whole hand ends in a gap, the winning tile and another gap.
bool HelpYakuModelNode::IsWinningTile(std::size_t index) const {
    // With 13 tiles, a gap, the winning tile and a gap there are 16 entries: index 14 passes, as
    // 14 + 2 = 16 and entries 13 and 15 are gaps. Testing `index > 0` first keeps `index - 1` from
    // wrapping round.
    return index > 0 && index + 2 == helpHaiModel.size() && helpHaiModel[index - 1].IsGap() &&
           helpHaiModel.back().IsGap();
}

void HelpYakuModelNode::Measure() {
    double offset = 0;
    double width = 1;
    std::vector<double> groupStarts;
    for (std::size_t index = 0; index < helpHaiModel.size(); index += ColumnAt(index).size()) {
        offset += WidthOf(helpHaiModel[index]);
        if (helpHaiModel[index].IsGap()) {
            groupStarts.push_back(offset);
        } else {
            // Taken at tiles and not at gaps, so a closing gap adds nothing to the width. An empty
            // example keeps the width of 1.
            width = offset;
        }
    }
    const auto offCentre = [&](double start) { return std::abs(start - width / 2); };
    const double middle = groupStarts.empty() ? width : std::ranges::min(groupStarts, {}, offCentre);
    SetWidthInTiles(width);
    // Eleven upright tiles with a gap after the sixth are 11.25 wide; the second group starts at
    // 6.25, which is 0.625 off the centre and under 11.25 / 4, so the row folds there. Thirteen
    // tiles, a gap, the winning tile and a gap are 14.25 wide; the nearest start, 13.25, is 6.125
    // off and over 3.56, so the fold stays at the end.
    SetFoldAt(width > kNarrowRowWidth && offCentre(middle) < width / 4 ? middle : width);
}

}  // namespace shell
