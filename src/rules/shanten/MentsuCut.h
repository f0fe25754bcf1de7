#pragma once

#include <functional>
#include <vector>

#include "rules/shanten/MentsuCombination.h"

namespace rules {

/// Hears each reading as it is found; the reference is good for the call only.
using ReadingVisitor = std::function<void(const MentsuCombination&)>;

/// Visits the readings of `GetAllMentsuPaturn` in its order, without keeping them. Those with fewer than `leastMentsu`
/// melds are skipped, and the exhaustive cut does not even build them: a tenpai reading has three, a complete one four.
void ForEachReading(HaiSpan haiList, MentsuSpan furoList, bool full, int leastMentsu, const ReadingVisitor& visit);

/// The cuts themselves. Each cuts `tehai`, taking the copies of a kind in list order, and appends its readings, all of
/// which start from the groups and leftovers of `root`.
namespace MahjongUtil {

/// `MentsuCutMiddle` when `full`, else `MentsuCutFull`.
std::vector<MentsuCombination> MentsuFindAll(HaiSpan tehai, const MentsuCombination& root, bool full);

/// The pruned cut, despite its name: from kind `i` upward it tries each group that can start at a kind, and never
/// leaves a tile over while one can.
void MentsuCutFull(int i, HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result);

/// The exhaustive cut: each choice of a head, or none, then `KotsuShuntsuCut`.
void MentsuCutMiddle(HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result);

/// Each set of triplets and runs from kind `i` upward, then `ToitsuTatsuCut`.
void KotsuShuntsuCut(int i, HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result);

/// Each set of pairs and partial runs from kind `i` upward.
void ToitsuTatsuCut(int i, HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result);

}  // namespace MahjongUtil

}  // namespace rules
