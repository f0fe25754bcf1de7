#pragma once

#include <optional>
#include <vector>

#include "rules/shanten/HandShape.h"
#include "rules/wait/MachiInfo.h"

/// The two winning forms that are not four melds and a pair. Both need a hand without melds.
namespace rules {

/// Thirteen orphans.
namespace Kokushimuso {

inline constexpr std::array<int, 13> Kokushi_IDs{0, 8, 10, 18, 20, 28, 30, 32, 34, 36, 40, 42, 44};

int GetShanten(HaiSpan haiList);
int GetShanten(const HandShape& shape);
/// One entry with every kind that completes the hand, or none.
std::vector<MachiInfo> GetMachiList(HaiSpan haiList);
/// The discards that keep a tenpai hand of 14 tiles tenpai.
HaiList GetReachMoveAble(HaiSpan haiList);
/// The reading of a complete hand, `last` included: its pair alone.
std::optional<MentsuComp> Read(HaiSpan haiList, IHai last);

}  // namespace Kokushimuso

/// Seven pairs, all of different kinds.
namespace Chitoitsu {

int GetShanten(HaiSpan haiList);
int GetShanten(const HandShape& shape);
/// One `Tanki` entry with the hand's own single tile, or none.
std::vector<MachiInfo> GetMachiList(HaiSpan haiList);
/// The discards that keep a tenpai hand of 14 tiles tenpai.
HaiList GetReachMoveAble(HaiSpan haiList);
/// The reading of a complete hand, `last` included.
std::optional<MentsuComp> Read(HaiSpan haiList, IHai last);

}  // namespace Chitoitsu

}  // namespace rules
