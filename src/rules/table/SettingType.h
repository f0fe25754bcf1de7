#pragma once

#include <array>

namespace rules {

/// The house rules, numbered by their slot in a game's rule values and in a hand record.
enum class SettingType {
    BattleType,
    DefaultHavePoint,
    PointMinus,
    ShibariEncho,
    AgariDome,
    OyaNagare,
    Daburon,
    Uma,
    Kuitan,
    Kuikae,
    HanShibari,
    Uradora,
    Akadora,
    NagashiMankan,
    OpenReach,
    FuritenAgari,
    Player0_CPULevel,
    Player1_CPULevel,
    Player2_CPULevel,
    Player3_CPULevel,
    Local_Renho,
    Local_IsoSanshun,
    Local_Sanrenko,
    Local_Surenko,
    Local_Daisharin,
    Local_Parenchan,
    Local_ShisanPuto,
    WYakuman_SuankoTanki,
    WYakuman_Daisushi,
    WYakuman_JunseiChurenpohtoh,
    WYakuman_KokushimusoJusanmenmachi,
    Ryukyoku_Sufurenda,
    Ryukyoku_KyushuKyuhai,
    Ryukyoku_Sukaikan,
    Ryukyoku_FourReach,
    Ryukyoku_TripleRon,
    Length,
};

/// The values of a rule that is switched.
inline constexpr int kRuleOff = 0;
inline constexpr int kRuleOn = 1;

/// A game and a hand record carry this many slots; those from `Length` on are spare.
inline constexpr int kRuleSlotCount = 100;

/// The rule values of one game.
struct RuleValues {
    std::array<int, kRuleSlotCount> bySlot{};

    constexpr int& operator[](SettingType type) { return bySlot[static_cast<int>(type)]; }
    constexpr int operator[](SettingType type) const { return bySlot[static_cast<int>(type)]; }
    constexpr bool IsOn(SettingType type) const { return (*this)[type] == kRuleOn; }
    constexpr bool IsOff(SettingType type) const { return (*this)[type] == kRuleOff; }
    constexpr bool operator==(const RuleValues&) const = default;
};

}  // namespace rules
