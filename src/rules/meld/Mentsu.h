#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "rules/meld/NakiType.h"
#include "rules/tile/Hai.h"
#include "rules/util/FixedList.h"

namespace rules {

enum class MentsuType : std::int8_t { Toitsu, Tatsu, Shuntsu, Kotsu, Kantsu };

/// A group of tiles: a value that owns them. The five classes below add constructors and finders but no data, so any of
/// them is kept as an `IMentsu` without loss and asked `Is<Kotsu>()`.
class MentsuBase {
public:
    using Tiles = FixedList<IHai, 4>;

    /// A group without tiles.
    constexpr MentsuBase() = default;

    constexpr MentsuType Type() const { return type_; }
    template <class Class>
    constexpr bool Is() const {
        return type_ == Class::kType;
    }

    constexpr rules::NakiType NakiType() const { return nakiType_; }
    constexpr void SetNakiType(rules::NakiType value) { nakiType_ = value; }

    /// A called meld, or the group that a ron completed.
    constexpr bool IsOpen() const { return isOpen_; }
    constexpr void SetIsOpen(bool value) { isOpen_ = value; }

    /// A call may mark and rearrange the tiles to show where the called one came from.
    constexpr const Tiles& HaiList() const { return tiles_; }
    constexpr Tiles& HaiList() { return tiles_; }

    /// The tile that names the group: the middle of a run however it is arranged, the higher tile of a partial run, and
    /// otherwise the first.
    constexpr IHai IdentifierHai() const {
        if (type_ == MentsuType::Tatsu) return tiles_[1];
        if (type_ != MentsuType::Shuntsu) return tiles_[0];
        const int middle = (tiles_[0].Id() + tiles_[1].Id() + tiles_[2].Id()) / 3;
        return tiles_[1].Id() == middle ? tiles_[1] : tiles_[0].Id() == middle ? tiles_[0] : tiles_[2];
    }

    constexpr bool HoldsKind(int id) const { return std::ranges::find(tiles_, id, &IHai::Id) != tiles_.end(); }
    /// Whether that very tile is in the group.
    constexpr bool Holds(IHai hai) const {
        return std::ranges::any_of(tiles_, [hai](IHai held) { return held.IsSame(hai); });
    }

    /// The group built afresh from its tiles: none is fixed, a run is sorted, and the `NakiType` of a run or a triplet
    /// follows from `IsOpen` again.
    MentsuBase Clone() const;

    constexpr bool operator==(const MentsuBase&) const = default;

protected:
    constexpr MentsuBase(MentsuType type, const Tiles& tiles, rules::NakiType nakiType, bool isOpen)
        : tiles_(tiles), type_(type), nakiType_(nakiType), isOpen_(isOpen) {}

private:
    Tiles tiles_;
    MentsuType type_ = MentsuType::Toitsu;
    rules::NakiType nakiType_ = rules::NakiType::NakiPass;
    bool isOpen_ = false;
};

/// The name by which everyone reads a group.
using IMentsu = MentsuBase;
using MentsuList = std::vector<IMentsu>;
using MentsuSpan = std::span<const IMentsu>;

// The finders answer with concealed groups. One that takes a `target` looks among the tiles and the target, and keeps
// the groups that hold the target's kind.

/// A quad.
class Kantsu : public MentsuBase {
public:
    static constexpr MentsuType kType = MentsuType::Kantsu;

    constexpr Kantsu(IHai hai1, IHai hai2, IHai hai3, IHai hai4, rules::NakiType nakiType, bool isOpen)
        : MentsuBase(kType, {hai1, hai2, hai3, hai4}, nakiType, isOpen) {}
    constexpr Kantsu(IHai hai1, IHai hai2, IHai hai3, IHai hai4, bool isOpen)
        : Kantsu(hai1, hai2, hai3, hai4, isOpen ? rules::NakiType::DaiMinKan : rules::NakiType::AnKan, isOpen) {}

    static MentsuList Find(HaiSpan haiList);
    static MentsuList Find(HaiSpan haiList, IHai target);
};

/// A triplet.
class Kotsu : public MentsuBase {
public:
    static constexpr MentsuType kType = MentsuType::Kotsu;

    constexpr Kotsu(IHai hai1, IHai hai2, IHai hai3, bool isOpen)
        : MentsuBase(kType, {hai1, hai2, hai3}, isOpen ? rules::NakiType::Pon : rules::NakiType::NakiPass, isOpen) {}

    /// The open quad of a triplet and `hai`, which is marked as called. Its `NakiType` is still `DaiMinKan`.
    static Kantsu KaKan(const IMentsu& kotsu, IHai hai);

    static MentsuList Find(HaiSpan haiList, bool overLap = false);
    static MentsuList Find(HaiSpan haiList, IHai target);
    static int SortByNumber(const IMentsu& a, const IMentsu& b);
};

/// A run, sorted.
class Shuntsu : public MentsuBase {
public:
    static constexpr MentsuType kType = MentsuType::Shuntsu;

    Shuntsu(IHai hai1, IHai hai2, IHai hai3, bool isOpen);

    /// The same kinds, position by position.
    static bool IsEqual(const IMentsu& a, const IMentsu& b);

    /// Runs that share no tile, taken greedily from the lowest.
    static MentsuList Find(HaiSpan haiList);
    /// One run for each copy that can start one, completed with the first copies of the next two kinds.
    static MentsuList FindAll(HaiSpan haiList);
    static MentsuList FindAll(HaiSpan haiList, IHai target);
};

/// Two tiles of a run, sorted.
class Tatsu : public MentsuBase {
public:
    static constexpr MentsuType kType = MentsuType::Tatsu;

    Tatsu(IHai hai1, IHai hai2, bool isOpen);

    /// Each tile with its nearest higher partner, which stays available.
    static MentsuList Find(HaiSpan haiList);
};

/// A pair.
class Toitsu : public MentsuBase {
public:
    static constexpr MentsuType kType = MentsuType::Toitsu;

    constexpr Toitsu(IHai hai1, IHai hai2) : MentsuBase(kType, {hai1, hai2}, rules::NakiType::NakiPass, false) {}

    static MentsuList Find(HaiSpan haiList);
};

/// Whether a hand with these melds is closed: it has none but closed kans.
bool IsMenzen(MentsuSpan furoList);

namespace HaiUtility {

int SortByIdentifierHaiNumber(const IMentsu& a, const IMentsu& b);

}  // namespace HaiUtility

}  // namespace rules
