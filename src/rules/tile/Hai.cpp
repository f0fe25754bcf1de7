/*
 * Turns tile kinds and suits into text by indexing constant tables, each laid out in the
 * declaration order of its enumerators, so both orders must change together.
 */
#include "rules/tile/Hai.h"

namespace rules {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKindCount> kHaiString{
    "イーワン", "リャンワン", "サンワン", "スーワン", "ウーワン", "ローワン", "チーワン", "パーワン", "キュウワン",
    "イーピン", "リャンピン", "サンピン", "スーピン", "ウーピン", "ローピン", "チーピン", "パーピン", "キュウピン",
    "イーソウ", "リャンソウ", "サンソウ", "スーソウ", "ウーソウ", "ローソウ", "チーソウ", "パーソウ", "キュウソウ",
    "トン", "ナン", "シャー", "ペー", "ハク", "ハツ", "チュン",
};

// The north tile reads "Pei" here, whereas the wind `Fan::Pe` prints as "Pe".
constexpr std::array<std::string_view, kKindCount> kMemberNames{
    "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9",
    "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9",
    "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9",
    "Ton", "Nan", "Sha", "Pei", "Haku", "Hatsu", "Chun",
};
// clang-format on

}  // namespace

std::string_view IHaiExtentions::GetHaiString(HaiName haiName) {
    // `None` is -1 and becomes a huge index, so `at` throws here, while `ToString` answers "None"
    // before it looks.
    return kHaiString.at(static_cast<int>(haiName));
}

std::string_view ToString(HaiName haiName) {
    return haiName == HaiName::None ? "None" : kMemberNames.at(static_cast<int>(haiName));
}

std::string_view ToString(HaiType haiType) {
    return std::array{"Manzu", "Pinzu", "Souzu", "FanPai", "Sangen"}.at(static_cast<int>(haiType));
}

}  // namespace rules
