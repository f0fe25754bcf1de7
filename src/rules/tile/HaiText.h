#pragma once

#include <bitset>
#include <iosfwd>
#include <string>
#include <string_view>

#include "rules/tile/Hai.h"

/// The text form of tiles, "123m406p789s1122z": numbers, then their suit. 0 is a red five; 1z to 7z are east, south,
/// west, north, haku, hatsu, chun. A text that is not of this form throws `std::invalid_argument`.
namespace rules {

/// A box of the 136 tiles that hands each one out once, so that several texts name different physical tiles.
class HaiBox {
public:
    /// The tiles in the order written. Throws when a kind has run out.
    HaiList Take(std::string_view text);
    /// The one tile of the text.
    IHai TakeOne(std::string_view text);
    /// The tiles not handed out yet, by `OriginalID`.
    HaiList Rest(bool akadora) const;

private:
    IHai TakeCopy(IHai kind);

    std::bitset<kHaiCount> taken_;
};

/// Physical tiles from a box of their own.
HaiList Hand(std::string_view text);

/// One tile that stands for its kind, so it is never the same as a tile of a `Hand`.
IHai Hai(std::string_view text);

/// The tiles in the order given; a suit is written once after each stretch of its tiles.
std::string ToString(HaiSpan haiList);
std::string ToString(IHai hai);
std::ostream& operator<<(std::ostream& stream, IHai hai);

}  // namespace rules
