/*
 * Answers questions about one earned yaku, taking han and texts from the name tables.
 */
#include "rules/yaku/Yaku.h"

namespace rules {

bool YakuBase::IsDoubleYakuman() const {
    using enum rules::YakuManName;
    return Is(Daisushi) || Is(SuankoTanki) || Is(KokushimusoJusanmenMachi) || Is(JunseiChinrohtoh);
}

int YakuBase::Han(bool menzen) const {
    // Closed and open han are separate columns: `Honitsu` gives 3 closed and 2 open.
    return menzen ? YakuNameExtentions::GetHan(YakuName()) : YakuNameExtentions::GetKuisagari(YakuName());
}

std::string_view YakuBase::Text() const {
    if (fan_) return FanExtentions::GetName(*fan_);
    return IsYakuman() ? YakuManNameExtentions::GetName(YakuManName()) : YakuNameExtentions::GetName(YakuName());
}

}  // namespace rules
