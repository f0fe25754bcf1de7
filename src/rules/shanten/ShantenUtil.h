#pragma once

#include <string>
#include <vector>

#include "rules/shanten/HandShape.h"
#include "rules/shanten/MentsuCombination.h"

/// How far a hand is from a win. `haiList` is the concealed tiles, before or after the draw, and `furoList` the melds.
/// `full` chooses the exhaustive cut, which is exact, over the pruned one, which now and then answers too high and
/// which the computer plays by. Main thread only: the answers are remembered suit by suit.
namespace rules::ShantenUtil {

/// The least of the standard form and, for a hand without melds, seven pairs and thirteen orphans.
int GetBestShantenAll(HaiSpan haiList, MentsuSpan furoList, bool full);

/// The standard form alone: the least shanten of `GetAllMentsuPaturn`, found without listing the readings.
int GetBestShanten(HaiSpan haiList, MentsuSpan furoList, bool full);
int GetBestShanten(const HandShape& shape, MentsuSpan furoList, bool full);

/// The same number, by listing the readings into `combList`.
int GetBestShantenAllPaturn(HaiSpan haiList, MentsuSpan furoList, std::vector<MentsuCombination>& combList, bool full);

/// Every partial reading, repeats included; none for a hand without any group.
std::vector<MentsuCombination> GetAllMentsuPaturn(HaiSpan haiList, MentsuSpan furoList, bool full);

struct KoritsuResult {
    /// The shapes that touch no other tile and so have one reading.
    MentsuCombination only;
    /// The rest, sorted, which is still to be cut.
    HandTiles kaburiHaiList;
};

/// The isolation pass that comes before either cut.
KoritsuResult KoritsuMentsuSearch(HaiSpan originHaiList);

/// The tiles of a hand, drawn tile included, whose discard leaves it tenpai; all of them when it is complete. Ask
/// `HaiUtility::Contains`. Empty when every wait left would be on a fifth copy.
HaiList GetReachMoveAble(HaiSpan haiList, MentsuSpan furoList);

/// A key for a list of tiles: their `OriginalID`s, or else their `Id`s, written one after another.
std::string HaiListNormalize(HaiSpan list, bool original);

}  // namespace rules::ShantenUtil
