#pragma once

#include <bit>
#include <bitset>
#include <initializer_list>

#include "rules/shanten/HandShape.h"
#include "rules/yaku/Agari.h"
#include "rules/yaku/Yaku.h"

namespace rules {

/// The kinds for which a test of their catalogue tile holds.
constexpr KindSet KindsWhere(auto test) {
    KindSet kinds = 0;
    for (IHai hai : MahjongUtil::HaiTypeList) {
        if (std::invoke(test, hai)) kinds |= KindBit(hai.Id());
    }
    return kinds;
}

constexpr KindSet Kinds(std::initializer_list<HaiName> names) {
    return KindsWhere([names](IHai hai) { return std::ranges::find(names, hai.HaiName()) != names.end(); });
}

constexpr KindSet KindsOf(HaiType type) {
    return KindsWhere([type](IHai hai) { return hai.HaiType() == type; });
}

inline constexpr KindSet kWinds = KindsOf(HaiType::FanPai);
inline constexpr KindSet kDragons = KindsOf(HaiType::Sangen);
inline constexpr KindSet kHonours = kWinds | kDragons;
inline constexpr KindSet kTerminals = KindsWhere(&IHai::IsTerminal);
inline constexpr KindSet kYaochu = kTerminals | kHonours;
inline constexpr std::array kSuits{KindsOf(HaiType::Manzu), KindsOf(HaiType::Pinzu), KindsOf(HaiType::Souzu)};

/// A reading summed up as sets of kinds, so that each yaku is a line or two about them.
struct Pattern : YakuCase {
    explicit Pattern(const YakuCase& hand);

    /// The kinds of every tile.
    KindSet tiles = 0;
    KindSet pairs = 0;
    /// Quads count as triplets.
    KindSet triplets = 0;
    /// The middle kinds of the runs that are there at least once, twice and three times.
    KindSet runs = 0;
    KindSet runsTwice = 0;
    KindSet runsThrice = 0;

    int runCount = 0;
    int concealedTripletCount = 0;
    int quadCount = 0;

    /// Whether every tile is of those kinds.
    bool Only(KindSet kinds) const { return (tiles & ~kinds) == 0; }
    /// Whether every tile is of one suit or of the kinds `besides`.
    bool OneSuit(KindSet besides = 0) const {
        return std::ranges::any_of(kSuits, [&](KindSet suit) { return Only(suit | besides); });
    }
    int TripletsOf(KindSet kinds) const { return std::popcount(triplets & kinds); }
    int TripletCount() const { return std::popcount(triplets); }
};

/// Whether the set has `length` kinds in a row. The gaps between the ids keep a row within one suit.
constexpr bool HasRow(KindSet kinds, int length) {
    while (--length > 0) kinds &= kinds >> 1;
    return kinds != 0;
}

// The three families of yaku, a file each.

namespace MahjongUtil {

/// The yakuman that the shape of the reading makes, by ascending number of their single form.
YakuList GetYakuManMatch_Test(const Pattern& hand);

/// By `YakuName`, every yaku whose shape the reading has, whether or not it will count.
std::bitset<kYakuCount> GetYakuMatch_Test(const Pattern& hand);

}  // namespace MahjongUtil

/// The yaku that the course of the hand and the winds grant, first-draw yakuman included.
void AddStateYaku(const Pattern& hand, YakuList& list);

/// The yaku that the shape makes, by descending number, without those that an open hand loses or another supersedes.
void AddNormalYaku(const Pattern& hand, YakuList& list);

}  // namespace rules
