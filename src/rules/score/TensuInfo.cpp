/*
 * Turns the han and fu of a reading into points. `GetTensuInfo` passes a yakuman on to
 * `YakumanTensuInfo`, which works with fixed points. For other hands it collects the han and fu
 * lines, then the totals, and calls `SetPoint` last, because that reads both totals. `ForSeat`
 * adds the dealer's share on either path.
 */
#include "rules/score/TensuInfo.h"

namespace rules {
namespace {

constexpr int kManganPoint = 8000;
constexpr int kYakumanPoint = 32000;

struct Limit {
    int leastHan;
    MankanType type;
    int point;
};

// The rows must fall in `leastHan`, as the first match is taken; the last row with 0 makes sure
// that there is one.
constexpr Limit kLimits[] = {
    {13, MankanType::KazoeYakuman, kYakumanPoint},
    {11, MankanType::SanBaiMan, 24000},
    {8, MankanType::BaiMan, 16000},
    {6, MankanType::Haneman, 12000},
    {0, MankanType::Mankan, kManganPoint},
};

/// The dealer wins half as much again.
int ForSeat(int point, Fan fan) {
    return fan == Fan::Ton ? point / 2 * 3 : point;
}

void SetPoint(TensuInfo& info, Fan fan) {
    // Five han pass the limit whatever the fu, so no more need enter the product, and it cannot overflow.
    const int product = (16 << std::min(info.hanPoint, 5)) * info.fuPoint;
    // Three han and 30 fu give 128 * 30 = 3840, rounded up to 3900. For the dealer the product is
    // raised to 5760 first and then rounded to 5800.
    info.point = MahjongUtil::UpperCut(ForSeat(product, fan), 100);
    // Below the limit `mankanType` stays `None`. Four han reach it with 40 fu (10240) but not with
    // 30 (7700).
    if (info.point < ForSeat(kManganPoint, fan)) return;
    const Limit& limit =
        *std::ranges::find_if(kLimits, [&](const Limit& row) { return info.hanPoint >= row.leastHan; });
    info.mankanType = limit.type;
    info.point = ForSeat(limit.point, fan);
}

std::optional<YakuBase> ScoredYakuman(const YakuList& list) {
    std::optional<YakuBase> last;
    for (const YakuBase& yaku : list) {
        if (yaku.IsDoubleYakuman()) return yaku;
        if (yaku.IsYakuman()) last = yaku;
    }
    return last;
}

}  // namespace

TensuInfo MahjongUtil::GetTensuInfo(const YakuCase& hand, const YakuList& matchYakuList, int& yakuHanSum) {
    const Fan fan = hand.agari.Player().fan;
    if (const auto yakuman = ScoredYakuman(matchYakuList)) {
        yakuHanSum = TensuInfo::YakumanHanPoint * (yakuman->IsDoubleYakuman() ? 2 : 1);
        return YakumanTensuInfo(*yakuman, fan, hand.comp, hand.machiInfoSet);
    }

    TensuInfo info{.hanTypeList = GetHanType(hand, matchYakuList, yakuHanSum),
                   .fuTypeList = GetFuType(hand, matchYakuList),
                   .mentsuComp = hand.comp,
                   .matchiYakuList = matchYakuList,
                   .machiInfo = hand.machiInfoSet};
    // The extra line must be in the list before the total is taken below. One han then scores 32 *
    // 30 = 960, rounded to 1000, instead of 700 with 20 fu.
    if (hand.agari.IsRon() && FuType::GetFu(info.fuTypeList) == 20) info.fuTypeList.push_back({"食い平和形", 10});
    info.hanPoint = HanType::GetHan(info.hanTypeList);
    info.fuPoint = FuType::GetFu(info.fuTypeList);
    SetPoint(info, fan);
    return info;
}

TensuInfo MahjongUtil::YakumanTensuInfo(YakuBase yakuman, Fan winnerFan, const MentsuComp& mentsuComp,
                                        const MachiInfoSet& machiInfo) {
    const bool isDouble = yakuman.IsDoubleYakuman();
    return {.hanTypeList = {{std::string(yakuman.Text()), isDouble ? HanType::DoubleYakumanHan : HanType::YakumanHan}},
            .hanPoint = isDouble ? -1 : 0,
            .point = ForSeat(kYakumanPoint * (isDouble ? 2 : 1), winnerFan),
            .mankanType = isDouble ? MankanType::DoubleYakuman : MankanType::Yakuman,
            .mentsuComp = mentsuComp,
            .matchiYakuList = {yakuman},
            .machiInfo = machiInfo};
}

}  // namespace rules
