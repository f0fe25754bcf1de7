#pragma once

#include <array>
#include <string_view>

namespace rules {

/// A wind, as the round's or a seat's. The dealer is always `Ton`.
enum class Fan { Ton, Nan, Sha, Pe };

inline constexpr int kSeatCount = 4;

namespace FanExtentions {

constexpr std::string_view GetName(Fan fan) {
    return std::array{"東", "南", "西", "北"}.at(static_cast<int>(fan));
}

constexpr std::string_view GetNameKana(Fan fan) {
    return std::array{"トン", "ナン", "シャー", "ペー"}.at(static_cast<int>(fan));
}

/// The wind of that kanji name; `Ton` for any other text.
constexpr Fan Parse(std::string_view name) {
    for (Fan fan : {Fan::Nan, Fan::Sha, Fan::Pe}) {
        if (GetName(fan) == name) return fan;
    }
    return Fan::Ton;
}

}  // namespace FanExtentions

/// The enumerator's own name, for logs.
constexpr std::string_view ToString(Fan fan) {
    return std::array{"Ton", "Nan", "Sha", "Pe"}.at(static_cast<int>(fan));
}

}  // namespace rules
