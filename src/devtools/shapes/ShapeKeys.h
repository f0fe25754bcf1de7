#pragma once

#include <QString>
#include <array>
#include <span>

#include "rules/tile/Hai.h"

/// Texts for the shape of a hand: a digit for each kind, which counts its tiles.
namespace devtools {

/// The counts as digits, without the zeros at either end.
QString KeyOf(std::span<const int> counts);

/// The key of each `HaiType`, empty for one that the hand lacks: 33457m gives "21101".
std::array<QString, 5> TehaiKeyVert(rules::HaiSpan hand);

/// The hand in which the digit at position p counts the kind with `Id` p. Each tile's `OriginalID` is its place in it.
rules::HaiList HandOfCounts(const QString& line);

/// The readings of such a hand that have the least shanten, as places in hexadecimal: "012,34_01,234".
QString BestReadingsText(rules::HaiSpan hand);

/// The least shanten that each of the rules' two cuts finds for the tiles that the isolation pass leaves to it.
struct CutShanten {
    int full;
    int middle;
};
CutShanten CompareCuts(rules::HaiSpan hand);

}  // namespace devtools
