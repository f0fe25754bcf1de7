/*
 * Sums the reading up once, then skips the other two families when its shape already makes a
 * yakuman.
 */
#include "rules/yaku/MatchYaku.h"

#include "rules/yaku/Pattern.h"

namespace rules {

YakuList MahjongUtil::GetMatchYaku(const YakuCase& hand) {
    const Pattern pattern(hand);
    YakuList list = GetYakuManMatch_Test(pattern);
    if (!list.empty()) return list;
    list.reserve(8);
    AddStateYaku(pattern, list);
    AddNormalYaku(pattern, list);
    return list;
}

}  // namespace rules
