#pragma once

#include <optional>

#include "rules/yaku/Agari.h"
#include "rules/yaku/Yaku.h"

namespace rules {

namespace MahjongUtil {

/// The yaku of one reading in the order of display: its yakuman alone if it has any, else the situation's, then the
/// shape's.
YakuList GetMatchYaku(const YakuCase& hand);

}  // namespace MahjongUtil

/// Thirteen unconnected tiles and a pair on the first draw: a local yakuman that wins without a complete hand.
namespace ShisanPuto {

/// The reading of `haiList`, which includes the drawn tile `last`, if it matches. The caller tests the house rule.
std::optional<MentsuComp> JudgeMatch(HaiSpan haiList, IHai last, const TableView& table, int seat);

}  // namespace ShisanPuto

}  // namespace rules
