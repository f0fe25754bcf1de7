#pragma once

#include <optional>
#include <string>

#include "rules/meld/Mentsu.h"

namespace rules {

/// One reading of a complete hand, owning its groups: four melds and a pair, or seven pairs. Thirteen orphans and
/// thirteen unconnected tiles are read as their pair alone.
class MentsuComp {
public:
    using Members = FixedList<IMentsu, 7>;

    MentsuComp() = default;
    MentsuComp(MentsuSpan mentsuList, IHai last) : allMentsu_(mentsuList), last_(last) {}
    static MentsuComp Create(MentsuSpan mentsuList, MentsuSpan mentsuKouhoList, IHai last);

    /// Every member, called melds included.
    const Members& AllMentsu() const { return allMentsu_; }
    Members& AllMentsu() { return allMentsu_; }
    HandTiles AllHai() const;
    /// The tile that completed the hand.
    IHai Last() const { return last_; }

    /// The pair, when there is exactly one.
    std::optional<IMentsu> Janto() const;

    Members ToitsuList() const { return ListOf(MentsuType::Toitsu); }
    Members ShuntsuList() const { return ListOf(MentsuType::Shuntsu); }
    Members KotsuList() const { return ListOf(MentsuType::Kotsu); }
    Members KantsuList() const { return ListOf(MentsuType::Kantsu); }
    /// The triplets, then the quads read as triplets.
    Members KotsuKantsu() const;

    int ToitsuCount() const { return CountOf(MentsuType::Toitsu); }
    int ShuntsuCount() const { return CountOf(MentsuType::Shuntsu); }
    int KotsuCount() const { return CountOf(MentsuType::Kotsu); }
    int KantsuCount() const { return CountOf(MentsuType::Kantsu); }

    std::string Print() const;

    /// The order of display, negative when `a` comes first: the hand before the melds, larger groups first, then by
    /// kind.
    static int SortByMentsuList(const IMentsu& a, const IMentsu& b);

private:
    Members ListOf(MentsuType type) const;
    int CountOf(MentsuType type) const {
        return static_cast<int>(std::ranges::count(allMentsu_, type, &IMentsu::Type));
    }

    Members allMentsu_;
    IHai last_;
};

}  // namespace rules
