#pragma once

#include <span>
#include <string>
#include <vector>

#include "rules/yaku/Agari.h"
#include "rules/yaku/Yaku.h"

namespace rules {

/// One line of a hand's han: a yaku, a yakuman or a kind of dora.
struct HanType {
    enum class DoraType { None, Dora, KanDora, Uradora, KanUraDora, Akadora };

    /// The `point` that marks a yakuman's line.
    static constexpr int YakumanHan = -1;
    static constexpr int DoubleYakumanHan = -2;

    std::string name;
    int point = 0;
    DoraType doraType = DoraType::None;

    static int GetHan(std::span<const HanType> list);
    std::string Print() const;
};

/// One line of a hand's fu, with the tiles or the groups that earn it.
struct FuType {
    std::string name;
    int point = 0;
    HaiList hai;
    MentsuList mentsu;
    /// A first line that is fixed is the hand's whole fu, unrounded.
    bool fixedFu = false;

    static int GetFu(std::span<const FuType> list);
    std::string Print() const;
};

namespace MahjongUtil {

/// A line for each yaku of a list without yakuman, whose han are added to `yakuHanSum`, then the dora lines.
std::vector<HanType> GetHanType(const YakuCase& hand, const YakuList& matchYakuList, int& yakuHanSum);

std::vector<FuType> GetFuType(const YakuCase& hand, const YakuList& matchYakuList);

}  // namespace MahjongUtil

}  // namespace rules
