#include "rules/shanten/SuitProgress.h"

namespace rules {
namespace {

constexpr int kBlockCount = 4;
/// A suit is named by its `HandShape::SuitKey`, whose digits are its counts.
constexpr int kBase = kCopyCount + 1;
/// One tile of each of the three lowest kinds, as a key.
constexpr int kLowest = 1;
constexpr int kNext = kBase;
constexpr int kThird = kBase * kBase;
constexpr int kNumberKeyCount = 1'953'125;  // 5 to the 9th
constexpr int kHonourKeyCount = 78'125;     // 5 to the 7th

/// The most steps that some tiles make with room for 0 to 4 groups, without the head and with it if they can.
struct Profile {
    using Steps = std::array<std::uint8_t, kBlockCount + 1>;

    Steps plain{};
    Steps withHead{};

    bool operator==(const Profile&) const = default;
};

void Raise(std::uint8_t& best, int steps) {
    best = static_cast<std::uint8_t>(std::max<int>(best, steps));
}

constexpr Profile kMeld{{0, 2, 2, 2, 2}, {0, 2, 2, 2, 2}};
constexpr Profile kPair{{0, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};
constexpr Profile kPartialRun{{0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}};
constexpr Profile kLeftover{};

/// The profile of two sets of tiles together: they share the room, and one of them at most supplies the head.
Profile Merge(const Profile& a, const Profile& b) {
    Profile sum;
#pragma GCC unroll 5
    for (int blocks = 0; blocks <= kBlockCount; ++blocks) {
#pragma GCC unroll 5
        for (int inA = 0; inA <= blocks; ++inA) {
            const int inB = blocks - inA;
            Raise(sum.plain[blocks], a.plain[inA] + b.plain[inB]);
            Raise(sum.withHead[blocks], std::max(a.withHead[inA] + b.plain[inB], a.plain[inA] + b.withHead[inB]));
        }
    }
    return sum;
}

Profile Better(Profile a, const Profile& b) {
    for (int blocks = 0; blocks <= kBlockCount; ++blocks) {
        Raise(a.plain[blocks], b.plain[blocks]);
        Raise(a.withHead[blocks], b.withHead[blocks]);
    }
    return a;
}

/// The profiles of the suits met so far, under one cut. There are few distinct ones, so a suit costs one byte, and the
/// table starts as zeros that occupy no memory until they are touched.
template <bool Full, bool Honours>
class SuitMemo {
public:
    const Profile& Get(int key) {
        std::uint8_t& number = numbers_[key];
        if (number == 0) [[unlikely]] {
            number = Register(Cut(key));
        }
        return profiles_[number - 1];
    }

private:
    /// The lowest tile starts a group or is left over, which the pruned cut allows only when it can start none. What
    /// remains is again a suit.
    Profile Cut(int key) {
        if (key == 0) return {};
        const int copies = key % kBase;
        if (copies == 0) return Get(key / kBase);  // A shape is worth the same anywhere in its suit.
        const bool hasNext = !Honours && key / kNext % kBase > 0;
        const bool hasThird = !Honours && key / kThird % kBase > 0;

        Profile best;
        const auto take = [&](const Profile& group, int tiles) { best = Better(best, Merge(group, Get(key - tiles))); };
        if (copies >= 3) take(kMeld, 3 * kLowest);
        if (hasNext && hasThird) take(kMeld, kLowest + kNext + kThird);
        if (copies >= 2) take(kPair, 2 * kLowest);
        if (hasNext || hasThird) take(kPartialRun, kLowest + (hasNext ? kNext : kThird));
        if (Full || !(copies >= 2 || hasNext || hasThird)) take(kLeftover, kLowest);
        return best;
    }

    std::uint8_t Register(const Profile& profile) {
        const auto index = std::ranges::find(profiles_, profile) - profiles_.begin();
        if (index == std::ssize(profiles_)) profiles_.push_back(profile);
        return static_cast<std::uint8_t>(index + 1);
    }

    /// By key, the number of the suit's profile counted from 1; 0 while it has not been cut.
    std::array<std::uint8_t, Honours ? kHonourKeyCount : kNumberKeyCount> numbers_{};
    FixedList<Profile, UINT8_MAX> profiles_;
};

template <bool Full>
int Progress(const HandShape& shape, int blocks) {
    static constinit SuitMemo<Full, false> numbers;
    static constinit SuitMemo<Full, true> honours;
    const Profile a = Merge(numbers.Get(shape.SuitKey(0)), numbers.Get(shape.SuitKey(1)));
    const Profile b = Merge(numbers.Get(shape.SuitKey(2)), honours.Get(shape.SuitKey(3)));
    int best = 0;
    for (int inA = 0; inA <= blocks; ++inA) {
        best = std::max({best, a.withHead[inA] + b.plain[blocks - inA], a.plain[inA] + b.withHead[blocks - inA]});
    }
    return best;
}

}  // namespace

int BestProgress(const HandShape& shape, int blocks, bool full) {
    return full ? Progress<true>(shape, blocks) : Progress<false>(shape, blocks);
}

}  // namespace rules
