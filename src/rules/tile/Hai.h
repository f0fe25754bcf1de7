#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/tile/Fan.h"
#include "rules/util/FixedList.h"

namespace rules {

enum class HaiType { Manzu, Pinzu, Souzu, FanPai, Sangen };

/// The dense kind, 0 to 33.
// clang-format off
enum class HaiName {
    None = -1,
    M1, M2, M3, M4, M5, M6, M7, M8, M9,
    P1, P2, P3, P4, P5, P6, P7, P8, P9,
    S1, S2, S3, S4, S5, S6, S7, S8, S9,
    Ton, Nan, Sha, Pei, Haku, Hatsu, Chun,
};
// clang-format on

inline constexpr int kKindCount = 34;
inline constexpr int kCopyCount = 4;
inline constexpr int kHaiCount = kKindCount * kCopyCount;

/// Kind ids are sparse, so that id, id + 1, id + 2 never crosses a suit or joins two honours: the suits are 0-8, 10-18
/// and 20-28, the winds 30, 32, 34, 36 and the dragons 40, 42, 44. An array by id has this many slots.
inline constexpr int kIdCount = 50;
inline constexpr int kFirstHonourId = 30;

/// A tile: a four-byte value. Its kind is its `Id`; which of the 136 physical tiles it is, its `OriginalID`.
class HaiData {
public:
    /// The `OriginalID` of a tile that stands for its kind only.
    static constexpr int kNoOriginalID = -1;

    /// No tile: `Id` is -1.
    constexpr HaiData() = default;

    /// A number that the type does not have gives no tile.
    constexpr HaiData(rules::HaiType haiType, int number, int originalID = kNoOriginalID, bool aka = false,
                      bool naki = false, bool sengen = false, bool isTsumoGiri = false)
        : originalID_(static_cast<std::int16_t>(originalID)),
          id_(static_cast<std::int8_t>(IdOf(haiType, number))),
          aka_(aka),
          naki_(naki),
          sengen_(sengen),
          tsumoGiri_(isTsumoGiri) {}

    /// The catalogue tile of a kind; no tile for an id in a gap or out of range.
    static constexpr HaiData FromId(int id) {
        HaiData raw;
        raw.id_ = static_cast<std::int8_t>(id >= 0 && id < kIdCount ? id : -1);
        const HaiData hai(raw.HaiType(), raw.Number());
        return hai.Id() == id ? hai : HaiData();
    }

    /// Physical tile 0 to 135. Each copy runs 1m 1p 1s 2m ... 9s, winds, dragons; the last copy has the red fives.
    static constexpr HaiData FromOriginalID(int originalID, bool akadora) {
        if (originalID < 0 || originalID >= kHaiCount) return {};
        const int place = originalID % kKindCount;
        if (place >= 31) return {rules::HaiType::Sangen, place - 30, originalID};
        if (place >= 27) return {rules::HaiType::FanPai, place - 26, originalID};
        const int number = place / 3 + 1;
        const bool aka = akadora && number == 5 && originalID / kKindCount == kCopyCount - 1;
        return {static_cast<rules::HaiType>(place % 3), number, originalID, aka};
    }

    constexpr bool IsValid() const { return id_ >= 0; }
    constexpr int Id() const { return id_; }
    constexpr int Number() const { return id_ % 10 / (IsHonour() ? 2 : 1) + 1; }
    constexpr rules::HaiType HaiType() const { return static_cast<rules::HaiType>(id_ / 10); }
    constexpr rules::HaiName HaiName() const {
        constexpr std::array kBase{-1, 8, 17, 26, 30};
        return static_cast<rules::HaiName>(kBase[id_ / 10] + Number());
    }
    constexpr int OriginalID() const { return originalID_; }

    /// A red five.
    constexpr bool IsAka() const { return aka_; }
    /// Taken from another seat by a call, or added by an added kan.
    constexpr bool IsNaki() const { return naki_; }
    /// Laid sideways as the riichi declaration.
    constexpr bool IsSengen() const { return sengen_; }
    /// May not be discarded now.
    constexpr bool IsFixed() const { return fixed_; }
    /// Discarded straight after being drawn.
    constexpr bool IsTsumoGiri() const { return tsumoGiri_; }

    constexpr void SetOriginalID(int value) { originalID_ = static_cast<std::int16_t>(value); }
    constexpr void SetIsAka(bool value) { aka_ = value; }
    constexpr void SetIsNaki(bool value) { naki_ = value; }
    constexpr void SetIsSengen(bool value) { sengen_ = value; }
    constexpr void SetIsFixed(bool value) { fixed_ = value; }
    constexpr void SetIsTsumoGiri(bool value) { tsumoGiri_ = value; }

    constexpr bool IsHonour() const { return id_ >= kFirstHonourId; }
    constexpr bool IsWind() const { return HaiType() == rules::HaiType::FanPai; }
    constexpr bool IsWind(Fan fan) const { return IsWind() && Number() == static_cast<int>(fan) + 1; }
    constexpr bool IsDragon() const { return HaiType() == rules::HaiType::Sangen; }
    constexpr bool IsTerminal() const { return !IsHonour() && (Number() == 1 || Number() == 9); }
    /// A terminal or an honour.
    constexpr bool IsYaochu() const { return IsHonour() || IsTerminal(); }

    /// The very same physical tile, whatever its marks.
    constexpr bool IsSame(HaiData other) const { return id_ == other.id_ && originalID_ == other.originalID_; }

    /// A copy for use outside the hand, where nothing is fixed.
    constexpr HaiData Clone() const {
        HaiData copy = *this;
        copy.fixed_ = false;
        return copy;
    }

    /// Compares the marks too. The rules ask `IsSame`, `IHaiExtentions::Equal` or the `Id`.
    constexpr bool operator==(const HaiData&) const = default;

private:
    static constexpr int IdOf(rules::HaiType haiType, int number) {
        constexpr std::array kHighest{9, 9, 9, 4, 3};
        const int type = static_cast<int>(haiType);
        if (type < 0 || type >= std::ssize(kHighest) || number < 1 || number > kHighest[type]) return -1;
        return 10 * type + (number - 1) * (haiType >= rules::HaiType::FanPai ? 2 : 1);
    }

    std::int16_t originalID_ = kNoOriginalID;
    std::int8_t id_ = -1;
    bool aka_ : 1 = false;
    bool naki_ : 1 = false;
    bool sengen_ : 1 = false;
    bool fixed_ : 1 = false;
    bool tsumoGiri_ : 1 = false;
};

/// The name by which everyone reads a tile. Pass it by value.
using IHai = HaiData;
using HaiList = std::vector<IHai>;
using HaiSpan = std::span<const IHai>;

/// The most tiles a seat holds: four quads and a pair.
inline constexpr int kMaxHandSize = 18;
using HandTiles = FixedList<IHai, kMaxHandSize>;

/// A number for each kind `Id`.
using IdCount = std::array<int, kIdCount>;

namespace IHaiExtentions {

constexpr int GetId(IHai hai) {
    return hai.Id();
}

constexpr HaiName GetHaiName(IHai hai) {
    return hai.HaiName();
}

/// Of one kind and one colour: a red five does not equal a plain one.
constexpr bool Equal(IHai hai, IHai target) {
    return hai.IsValid() && hai.Id() == target.Id() && hai.IsAka() == target.IsAka();
}

/// The katakana reading, "イーワン".
std::string_view GetHaiString(HaiName haiName);

}  // namespace IHaiExtentions

/// The enumerator's own name ("M1", "Manzu"), which result lines and logs carry.
std::string_view ToString(HaiName haiName);
std::string_view ToString(HaiType haiType);

namespace MahjongUtil {

/// The catalogue tile at each `Id`; the gaps hold no tile (`IsValid` is false).
inline constexpr std::array<IHai, kIdCount> HaiTypeArray = [] {
    std::array<IHai, kIdCount> array;
    for (int id = 0; id < kIdCount; ++id) array[id] = HaiData::FromId(id);
    return array;
}();

/// The 34 catalogue tiles in `HaiName` order.
inline constexpr std::array<IHai, kKindCount> HaiTypeList = [] {
    std::array<IHai, kKindCount> list;
    for (IHai hai : HaiTypeArray) {
        if (hai.IsValid()) list[static_cast<int>(hai.HaiName())] = hai;
    }
    return list;
}();

}  // namespace MahjongUtil

}  // namespace rules
