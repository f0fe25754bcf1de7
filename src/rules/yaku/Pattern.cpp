/*
 * Folds the groups of one reading into the sets and counters that the yaku tests read.
 */
#include "rules/yaku/Pattern.h"

namespace rules {

Pattern::Pattern(const YakuCase& hand) : YakuCase(hand) {
    for (const IMentsu& member : comp.AllMentsu()) {
        for (IHai hai : member.HaiList()) tiles |= KindBit(hai.Id());
        const KindSet kind = KindBit(member.IdentifierHai().Id());
        if (member.Is<Toitsu>()) {
            pairs |= kind;
        } else if (member.Is<Shuntsu>()) {
            // Highest count first: each line reads the set below before that is updated. In
            // reverse order a single run would count as three.
            runsThrice |= runsTwice & kind;
            runsTwice |= runs & kind;
            runs |= kind;
            ++runCount;
        } else if (member.Is<Kotsu>() || member.Is<Kantsu>()) {
            triplets |= kind;
            concealedTripletCount += !member.IsOpen();
            quadCount += member.Is<Kantsu>();
        }
    }
}

}  // namespace rules
