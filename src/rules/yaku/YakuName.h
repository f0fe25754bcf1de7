#pragma once

#include <string_view>

namespace rules {

/// The values index statistics and the flag strings that the servers keep, so they never change.
enum class YakuName {
    Reach,
    DoubleReach,
    RinshanKaiho,
    Haitei,
    Houtei,
    Chankan,
    Ippatsu,
    Tanyao,
    MenzenTsumo,
    Pinfu,
    Ipeiko,
    Haku,
    Hatsu,
    Chun,
    Jikaze,
    Bakaze,
    Renpu,
    Chanta,
    Honitsu,
    Honrohtoh,
    Sanshokudohjun,
    Ikkitsukan,
    Toitoiho,
    Sanshokudohko,
    Sananko,
    Sankantsu,
    Shosangen,
    Chitoitsu,
    Ryanpeiko,
    Junchan,
    Chinitsu,
    IsoSanshun,
    SanRenko,
};
inline constexpr int kYakuCount = 33;

/// Fixed likewise. The last three are the double forms of `Suanko`, `Kokushimuso` and `Churenpohtoh`.
enum class YakuManName {
    Kokushimuso,
    Suanko,
    Churenpohtoh,
    Daisangen,
    Tsuiso,
    Shosushi,
    Daisushi,
    Ryuiso,
    Chinrohtoh,
    Sukantsu,
    Tenho,
    Chiho,
    Renho,
    Surenko,
    Parenchan,
    Daisharin,
    ShisanPuto,
    SuankoTanki,
    KokushimusoJusanmenMachi,
    JunseiChinrohtoh,
};
inline constexpr int kYakuManCount = 20;

// Each text is empty for a value outside its enumeration.

namespace YakuNameExtentions {
std::string_view GetName(YakuName yakuName);
std::string_view GetNameKana(YakuName yakuName);
/// The han of a closed hand.
int GetHan(YakuName yakuName);
/// The han of an open hand; 0 when the yaku needs a closed one.
int GetKuisagari(YakuName yakuName);
}  // namespace YakuNameExtentions

namespace YakuManNameExtentions {
std::string_view GetName(YakuManName yakuManName);
}

/// The enumerator's own name.
std::string_view ToString(YakuName yakuName);
std::string_view ToString(YakuManName yakuManName);

}  // namespace rules
