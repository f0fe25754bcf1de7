#include "rules/yaku/MatchYaku.h"

#include "rules/yaku/Pattern.h"

namespace rules {

YakuList MahjongUtil::GetMatchYaku(const YakuCase& hand) {
    const Pattern pattern(hand);
    YakuList list;
    list.reserve(8);
    AddYakuMan(pattern, list);
    if (!list.empty()) return list;
    AddStateYaku(pattern, list);
    AddNormalYaku(pattern, list);
    return list;
}

}  // namespace rules
