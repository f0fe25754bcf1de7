#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/shanten/MentsuCombination.h"

/// A second, slower way to list readings and a text for hand shapes. Only the developer tools use them.
namespace rules::ShantenUtil {

struct MentsuSearchResult {
    /// Sorts the groups by `IMentsuSort`.
    MentsuSearchResult(MentsuList groups, HaiList rest);

    static int IMentsuSort(const IMentsu& a, const IMentsu& b);
    /// A key that is equal for equal sets of groups: "012/303030/".
    std::string Normalize() const;

    MentsuList mentsuList;
    HaiList amari;
};

/// Appends to `mentsuSave` each distinct way to take up to four of the groups out of the tiles, unless it falls two or
/// more short of `maxMentsuCount`, the most found so far.
void DeepMentsuCombination(HaiSpan haiList, MentsuSpan kotsuList, MentsuSpan shuntsuList, MentsuSpan mentsuRoot,
                           std::vector<MentsuSearchResult>& mentsuSave, std::vector<std::string>& normalizeList,
                           int& maxMentsuCount);

/// The readings of a hand from the two parts of its isolation pass.
std::vector<MentsuCombination> GetAllMentsuPaturnNew(const MentsuCombination& only, HaiSpan kaburiList);

/// The count of each kind held, with a 0 wherever the kinds do not touch: 1123m is "211", 13m is "101".
std::string TeHaiToIndex(HaiSpan haiList);

/// Catalogue tiles for such a text, as far as the kinds last. It is no exact inverse: "101" gives 14m.
HaiList IndexToTeHai(std::string_view indexString);

}  // namespace rules::ShantenUtil
