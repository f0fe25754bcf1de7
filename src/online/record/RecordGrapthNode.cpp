/*
 * Turns one game's points and place into a column and grows it over a tenth of a second, one step
 * per frame. The constructor fixes the dot's height, which LineTo needs before Animation can draw
 * the line.
 */
#include "online/record/RecordGrapthNode.h"

#include <algorithm>

#include "rules/score/TensuInfo.h"
#include "scene/Runtime.h"

namespace online {
namespace {

constexpr double kGrowSeconds = 0.1;
/// Beyond any real score. It keeps a damaged one from overflowing as it is rounded.
constexpr int kPointLimit = 9'999'900;

}  // namespace

RecordGrapthNode::RecordGrapthNode(const RecordGrapthData& data)
    : points_(std::clamp(data.point, -kPointLimit, kPointLimit)) {
    SetRank(std::clamp(data.rank, 1, rules::kSeatCount));
    // Reads the rank just set: place 1 gives 4/6 and place 4 gives 1/6, so better places sit
    // higher.
    SetTenHeight((5 - Rank()) / 6.0);
}

scene::Routine RecordGrapthNode::Animation() {
    // 40000 points give 0.5. Scores outside the range fall below 0 or above 1 and are cut when the
    // bar is filled.
    const double fill = static_cast<double>(points_ - minPoint) / (maxPoint - minPoint);
    image->SetActive(true);
    for (double elapsed = 0; elapsed <= kGrowSeconds;) {
        elapsed += scene::Time().realDelta;
        const double t = std::min(1.0, elapsed / kGrowSeconds);
        image->SetFillAmount(std::clamp(fill * t, 0.0, 1.0));
        point->SetText(QString::number(rules::MahjongUtil::UpperCut(static_cast<int>(t * points_), 100)));
        SetLine(linePoint_ * t);
        co_await scene::NextFrame();
    }
    ten->SetActive(true);
}

}  // namespace online
