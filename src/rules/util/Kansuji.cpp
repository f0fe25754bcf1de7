/*
 * Builds the numeral from the last digit forwards, putting each sign in front.
 */
#include "rules/util/Kansuji.h"

#include <array>

namespace rules {

std::string MahjongUtil::GetKansuji(int number) {
    constexpr std::array kDigits{"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    constexpr std::array kUnits{"", "十", "百", "千"};
    constexpr std::array kGroups{"", "万", "億"};  // As far as an int reaches.

    if (number == 0) return "零";
    std::string text;
    for (int place = 0; number > 0; ++place, number /= 10) {
        const int digit = number % 10;
        const int unit = place % 4;
        // A group of four zeros gets no sign: 100000000 is "一億", without "万".
        if (unit == 0 && number % 10000 != 0) text.insert(0, kGroups[place / 4]);
        if (digit != 0) text.insert(0, kUnits[unit]);
        // A one is silent before a unit but not before a group: 10015 gives "一万十五".
        if (digit != 1 || unit == 0) text.insert(0, kDigits[digit]);
    }
    return text;
}

}  // namespace rules
