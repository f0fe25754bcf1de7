#pragma once

#include <string>

namespace rules::MahjongUtil {

/// A number in kanji numerals, "二万十五"; empty for a negative one.
std::string GetKansuji(int number);

}  // namespace rules::MahjongUtil
