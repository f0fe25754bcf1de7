#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/tile/Hai.h"

namespace rules {

/// A set of kinds, one bit for each `Id`.
using KindSet = std::uint64_t;

constexpr KindSet KindBit(int id) {
    return KindSet{1} << id;
}

/// The tiles that are of those kinds, in list order.
HaiList KeepKinds(HaiSpan haiList, KindSet kinds);

/// Concealed tiles reduced to what shanten depends on: how many there are of each kind. Adding or removing a tile costs
/// a few instructions, so a look-ahead keeps one shape and changes it in place.
class HandShape {
public:
    /// The three suits, then the honours together.
    static constexpr int kSuitCount = 4;

    constexpr HandShape() = default;
    explicit HandShape(HaiSpan haiList) {
        for (IHai hai : haiList) Add(hai.Id());
    }

    /// Throws `std::invalid_argument` for an id that is no kind.
    void Add(int id) {
        if (id < 0 || id >= kIdCount || kDigits[id].weight == 0) Refuse(id);
        atLeast_[std::min<int>(count_[id]++, kCopyCount)] |= KindBit(id);
        suitKey_[kDigits[id].suit] += kDigits[id].weight;
        ++size_;
    }

    /// The kind must be held.
    void Remove(int id) {
        if (--count_[id] <= kCopyCount) atLeast_[count_[id]] &= ~KindBit(id);
        suitKey_[kDigits[id].suit] -= kDigits[id].weight;
        --size_;
    }

    int Size() const { return size_; }
    int Count(int id) const { return count_[id]; }
    /// The kinds held `copies` times or more, up to the fifth copy that only a made-up hand has.
    KindSet AtLeast(int copies) const { return atLeast_[copies - 1]; }
    /// The counts of a suit as the digits of a number in base 5, its lowest kind last.
    int SuitKey(int suit) const { return suitKey_[suit]; }

    /// Catalogue tiles of this shape, sorted.
    HandTiles Tiles() const;

private:
    struct Digit {
        int suit;
        int weight;
    };

    static constexpr std::array<Digit, kIdCount> kDigits = [] {
        std::array<Digit, kIdCount> digits{};
        std::array<int, kSuitCount> weight{1, 1, 1, 1};
        for (IHai hai : MahjongUtil::HaiTypeList) {
            const int suit = hai.IsHonour() ? kSuitCount - 1 : static_cast<int>(hai.HaiType());
            digits[hai.Id()] = {suit, weight[suit]};
            weight[suit] *= kCopyCount + 1;
        }
        return digits;
    }();

    [[noreturn]] static void Refuse(int id);

    std::array<KindSet, kCopyCount + 1> atLeast_{};
    std::array<int, kSuitCount> suitKey_{};
    std::array<std::uint8_t, kIdCount> count_{};
    int size_ = 0;
};

}  // namespace rules
