#pragma once

#include <iosfwd>
#include <string>

#include "rules/meld/Mentsu.h"

namespace rules {

/// The meld that a call of that type makes of the tiles: `Meld(NakiType::Pon, Hand("505p"))`.
/// Throws `std::invalid_argument` when it makes none.
IMentsu Meld(NakiType type, HaiSpan tiles);

/// The groups in the text form of tiles, with a blank between them: "123m 55p".
std::string ToString(MentsuSpan groups);
std::ostream& operator<<(std::ostream& stream, const IMentsu& group);

/// For the developer's read-outs: each tile's name followed by a blank, and a line for each group.
std::string PrintNames(HaiSpan haiList);
std::string PrintNames(MentsuSpan groups);

}  // namespace rules
