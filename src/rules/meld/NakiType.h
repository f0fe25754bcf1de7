#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rules {

/// How a group came about (`NakiPass` to `KaKan`), and what a seat is offered or answers. Hand records hold the values.
enum class NakiType : std::int8_t { NakiPass, Chi, Pon, AnKan, DaiMinKan, KaKan, Reach, TsumoAgari, Ron, KyushuKyuhai };

inline constexpr int kNakiTypeCount = 10;

constexpr bool IsKan(NakiType type) {
    return type == NakiType::AnKan || type == NakiType::DaiMinKan || type == NakiType::KaKan;
}

/// Puts a meld on the table: chi, pon or any kan.
constexpr bool IsCall(NakiType type) {
    return type == NakiType::Chi || type == NakiType::Pon || IsKan(type);
}

/// The enumerator's own name.
constexpr std::string_view ToString(NakiType type) {
    constexpr std::array<std::string_view, kNakiTypeCount> kNames{
        "NakiPass", "Chi", "Pon", "AnKan", "DaiMinKan", "KaKan", "Reach", "TsumoAgari", "Ron", "KyushuKyuhai"};
    return kNames.at(static_cast<int>(type));
}

}  // namespace rules
