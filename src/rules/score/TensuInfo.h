#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "rules/score/HanFu.h"

namespace rules {

enum class MankanType { None, Mankan, Haneman, BaiMan, SanBaiMan, KazoeYakuman, Yakuman, DoubleYakuman };

/// The score of a win.
struct TensuInfo {
    /// The `yakuHanSum` of a yakuman; a double one has twice as much.
    static constexpr int YakumanHanPoint = 999;
    /// By `MankanType`.
    static constexpr std::array<std::string_view, 11> MankanTypeString{
        "", "満貫", "跳満", "倍満", "三倍満", "数え役満", "役満", "ダブル役満", "", "", ""};

    /// A yakuman has one han line and no fu lines.
    std::vector<HanType> hanTypeList;
    std::vector<FuType> fuTypeList;
    /// Yaku and dora together; 0 for a yakuman and -1 for a double one, as published replays record it.
    int hanPoint = 0;
    int fuPoint = 0;
    /// What one payer would pay for a ron, even when the win is a self-draw; without honba and deposits.
    int point = 0;
    MankanType mankanType = MankanType::None;
    MentsuComp mentsuComp;
    /// For a yakuman, only the one scored.
    YakuList matchiYakuList;
    MachiInfoSet machiInfo;

    std::string_view MankanText() const { return MankanTypeString[static_cast<int>(mankanType)]; }
};

namespace MahjongUtil {

/// Scores a reading, and adds the han of its yaku, without dora, to `yakuHanSum`. Yakuman never add up: the first
/// double one is scored, or else the last.
TensuInfo GetTensuInfo(const YakuCase& hand, const YakuList& matchYakuList, int& yakuHanSum);

/// The score of one yakuman for the seat of that wind.
TensuInfo YakumanTensuInfo(YakuBase yakuman, Fan winnerFan, const MentsuComp& mentsuComp,
                           const MachiInfoSet& machiInfo = {});

/// Rounds up to a multiple of `rank`; a negative value thus goes toward zero.
constexpr int UpperCut(int value, int rank) {
    return value / rank * rank + (value % rank > 0 ? rank : 0);
}

}  // namespace MahjongUtil

}  // namespace rules
