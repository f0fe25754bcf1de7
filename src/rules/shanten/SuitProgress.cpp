#include "rules/shanten/SuitProgress.h"

#include "rules/shanten/MentsuCut.h"

namespace rules {
namespace {

constexpr int kBlockCount = 4;
constexpr int kHonourSuit = HandShape::kSuitCount - 1;
constexpr int kNumberKeyCount = 1'953'125;  // 5 to the 9th
constexpr int kHonourKeyCount = 78'125;     // 5 to the 7th

/// The most steps that some tiles make with room for 0 to 4 groups, without the head and with it.
struct Profile {
    using Steps = std::array<std::uint8_t, kBlockCount + 1>;

    Steps plain{};
    Steps withHead{};

    bool operator==(const Profile&) const = default;
};

void Raise(std::uint8_t& best, int steps) {
    best = static_cast<std::uint8_t>(std::max<int>(best, steps));
}

int StepsOf(int melds, int candidates, int blocks) {
    const int meldsUsed = std::min(melds, blocks);
    return 2 * meldsUsed + std::min(candidates, blocks - meldsUsed);
}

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

/// Catalogue tiles for a suit's key; the three number suits cut alike, so one stands for all.
HandTiles TilesOf(int key, bool honours) {
    HandTiles tiles;
    for (int name = static_cast<int>(honours ? HaiName::Ton : HaiName::M1); key > 0; ++name, key /= kCopyCount + 1) {
        for (int copy = 0; copy < key % (kCopyCount + 1); ++copy) tiles.push_back(MahjongUtil::HaiTypeList[name]);
    }
    return tiles;
}

Profile Cut(HaiSpan tiles, bool full) {
    Profile profile;
    ForEachReading(tiles, {}, full, 0, [&profile](const MentsuCombination& reading) {
        const int melds = static_cast<int>(reading.mentsuList.size());
        const int candidates = static_cast<int>(reading.mentsuKouhoList.size());
        const int head = std::ranges::any_of(reading.mentsuKouhoList, &IMentsu::Is<Toitsu>);
        for (int blocks = 0; blocks <= kBlockCount; ++blocks) {
            Raise(profile.plain[blocks], StepsOf(melds, candidates, blocks));
            Raise(profile.withHead[blocks], head + StepsOf(melds, candidates - head, blocks));
        }
    });
    for (int blocks = 0; blocks <= kBlockCount; ++blocks) Raise(profile.withHead[blocks], profile.plain[blocks]);
    return profile;
}

/// The suits met so far under one cut. They have few distinct profiles between them, so a suit costs one byte, and the
/// table starts as zeros that occupy no memory until they are touched.
class SuitMemo {
public:
    const Profile& Get(const HandShape& shape, int suit, bool full) {
        const int key = shape.SuitKey(suit);
        std::uint8_t& number = suit == kHonourSuit ? honours_[key] : numbers_[key];
        if (number == 0) [[unlikely]] {
            number = Register(Cut(TilesOf(key, suit == kHonourSuit), full));
        }
        return profiles_[number - 1];
    }

private:
    std::uint8_t Register(const Profile& profile) {
        const auto index = std::ranges::find(profiles_, profile) - profiles_.begin();
        if (index == std::ssize(profiles_)) profiles_.push_back(profile);
        return static_cast<std::uint8_t>(index + 1);
    }

    /// By key, the number of the suit's profile counted from 1; 0 while it has not been cut.
    std::array<std::uint8_t, kNumberKeyCount> numbers_{};
    std::array<std::uint8_t, kHonourKeyCount> honours_{};
    FixedList<Profile, UINT8_MAX> profiles_;
};

constinit SuitMemo prunedMemo;
constinit SuitMemo exhaustiveMemo;

}  // namespace

int BestProgress(const HandShape& shape, int blocks, bool full) {
    SuitMemo& memo = full ? exhaustiveMemo : prunedMemo;
    const Profile a = Merge(memo.Get(shape, 0, full), memo.Get(shape, 1, full));
    const Profile b = Merge(memo.Get(shape, 2, full), memo.Get(shape, kHonourSuit, full));
    int best = 0;
    for (int inA = 0; inA <= blocks; ++inA) {
        best = std::max({best, a.withHead[inA] + b.plain[blocks - inA], a.plain[inA] + b.withHead[blocks - inA]});
    }
    return best;
}

}  // namespace rules
