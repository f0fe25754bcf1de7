/*
 * Converts between the compact text and tiles. Reading has two stages: `ParseKinds` checks the
 * whole text and yields kinds without a physical number, then `TakeCopy` gives each kind a free
 * copy and marks it in `taken_`. A malformed text therefore throws before any tile is marked.
 * Writing needs only the kind and the red mark.
 */
#include "rules/tile/HaiText.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace rules {
namespace {

// A letter's position is the `HaiType` value of its suit; z is 3, `FanPai`, and covers the dragons
// too.
constexpr std::string_view kSuitLetters = "mpsz";
constexpr int kWindCount = 4;

[[noreturn]] void Refuse(std::string_view reason, std::string_view text) {
    throw std::invalid_argument(std::string(reason) + ": \"" + std::string(text) + '"');
}

// In z, 6 becomes dragon number 2, hatsu. 0, 8 and 9 give no tile, which `ParseKinds` refuses
// afterwards.
IHai KindOf(int digit, HaiType type) {
    if (type == HaiType::FanPai)
        return digit > kWindCount ? IHai(HaiType::Sangen, digit - kWindCount) : IHai(type, digit);
    return digit == 0 ? IHai(type, 5, IHai::kNoOriginalID, true) : IHai(type, digit);
}

HaiList ParseKinds(std::string_view text) {
    HaiList kinds;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t digits = rest.find_first_not_of("0123456789");
        // Digits at the end without a letter leave no suit, so "123" is refused just like "12x".
        const std::size_t suit = digits < rest.size() ? kSuitLetters.find(rest[digits]) : std::string_view::npos;
        if (digits == 0 || suit == std::string_view::npos) Refuse("not tiles", text);
        for (char digit : rest.substr(0, digits)) kinds.push_back(KindOf(digit - '0', static_cast<HaiType>(suit)));
        rest.remove_prefix(digits + 1);
    }
    if (!std::ranges::all_of(kinds, &IHai::IsValid)) Refuse("no such honour", text);
    return kinds;
}

// The inverse of `FromOriginalID` for the first copy: 5p is 3 * 4 + 1 = 13, and east is its
// `HaiName`, 27.
int FirstOriginalID(IHai kind) {
    if (kind.IsHonour()) return static_cast<int>(kind.HaiName());
    return 3 * (kind.Number() - 1) + static_cast<int>(kind.HaiType());
}

char DigitOf(IHai hai) {
    return static_cast<char>('0' + (hai.IsAka() ? 0 : hai.Number() + (hai.IsDragon() ? kWindCount : 0)));
}

char LetterOf(IHai hai) {
    return kSuitLetters[static_cast<int>(std::min(hai.HaiType(), HaiType::FanPai))];
}

}  // namespace

HaiList HaiBox::Take(std::string_view text) {
    HaiList tiles = ParseKinds(text);
    // When a kind runs out midway, the tiles before it stay marked as taken.
    for (IHai& hai : tiles) hai = TakeCopy(hai);
    return tiles;
}

IHai HaiBox::TakeOne(std::string_view text) {
    return TakeCopy(Hai(text));
}

HaiList HaiBox::Rest(bool akadora) const {
    HaiList rest;
    for (int originalID = 0; originalID < kHaiCount; ++originalID) {
        if (!taken_[originalID]) rest.push_back(IHai::FromOriginalID(originalID, akadora));
    }
    return rest;
}

IHai HaiBox::TakeCopy(IHai kind) {
    for (int tried = 0; tried < kCopyCount; ++tried) {
        // A plain 5m tries 12 first and a red one 3 * 34 + 12 = 114, so they collide only when the
        // other copies are gone.
        const int copy = kind.IsAka() ? kCopyCount - 1 - tried : tried;  // The red five of a wall is the last copy.
        const int originalID = copy * kKindCount + FirstOriginalID(kind);
        if (taken_[originalID]) continue;
        taken_.set(originalID);
        kind.SetOriginalID(originalID);
        return kind;
    }
    Refuse("a fifth copy", ToString(kind));
}

HaiList Hand(std::string_view text) {
    return HaiBox().Take(text);
}

IHai Hai(std::string_view text) {
    const HaiList kinds = ParseKinds(text);
    if (kinds.size() != 1) Refuse("not one tile", text);
    return kinds.front();
}

std::string ToString(HaiSpan haiList) {
    std::string text;
    for (IHai hai : haiList) {
        if (!hai.IsValid()) {
            text += '?';
            continue;
        }
        // Dropping the previous letter joins a stretch: "1m" followed by 2m becomes "12m".
        if (text.ends_with(LetterOf(hai))) text.pop_back();
        text += {DigitOf(hai), LetterOf(hai)};
    }
    return text;
}

std::string ToString(IHai hai) {
    return ToString(HaiSpan(&hai, 1));
}

std::ostream& operator<<(std::ostream& stream, IHai hai) {
    return stream << ToString(hai);
}

}  // namespace rules
