/*
 * Finds the yakuman in a reading's shape, and separately recognises the first-draw hand of loose
 * tiles and one pair. `GetYakuManMatch_Test` walks one table whose rows may name a double form
 * with a second test. That test runs only after the first has matched, so it can take the plain
 * shape for granted. Rows do not exclude each other, so the list can hold several yakuman.
 */
#include "rules/yaku/MatchYaku.h"
#include "rules/yaku/Pattern.h"

namespace rules {
namespace {

constexpr KindSet kGreen = Kinds({HaiName::S2, HaiName::S3, HaiName::S4, HaiName::S6, HaiName::S8, HaiName::Hatsu});
constexpr KindSet kWheel = KindsOf(HaiType::Pinzu) & ~kTerminals;

/// The tiles of the nine gates by number.
using NumberCount = std::array<int, 9>;
constexpr NumberCount kChurenManzu{3, 1, 1, 1, 1, 1, 1, 1, 3};

NumberCount CountByNumber(const MentsuComp& comp) {
    NumberCount count{};
    // An honour has no slot in this array, so `OneSuit` must have passed before the tiles are
    // counted.
    for (IHai hai : comp.AllHai()) ++count[hai.Number() - 1];
    return count;
}

/// Thirteen orphans are read as their pair alone, which must not pass for a hand of honours or of green.
bool IsWholeHand(const Pattern& hand) {
    return hand.comp.AllMentsu().size() >= 4;
}

bool IsKokushimuso(const Pattern& hand) {
    return hand.comp.AllMentsu().size() == 1 && hand.Only(kYaochu);
}

bool IsJusanmenMachi(const Pattern& hand) {
    return hand.IsOn(SettingType::WYakuman_KokushimusoJusanmenmachi) && hand.machiInfoSet.Has(MachiType::Tanki);
}

bool IsSuanko(const Pattern& hand) {
    return hand.concealedTripletCount == 4;
}

bool IsSuankoTanki(const Pattern& hand) {
    return hand.IsOn(SettingType::WYakuman_SuankoTanki) && hand.machiInfoSet.Has(MachiType::Tanki);
}

bool IsChurenpohtoh(const Pattern& hand) {
    // Nine gates are 13 fixed tiles and one spare of any number, hence at least rather than equal.
    // A quad brings a fifteenth tile, which the counts alone would let through.
    return hand.agari.menzen && hand.quadCount == 0 && hand.OneSuit() &&
           std::ranges::equal(CountByNumber(hand.comp), kChurenManzu, std::greater_equal());
}

bool IsJunseiChurenpohtoh(const Pattern& hand) {
    NumberCount beforeWin = CountByNumber(hand.comp);
    // Without the winning tile the counts must be exact. 11123455678999 won on the 5 leaves
    // 1112345678999 and matches; won on the 2 it keeps two 5s and no 2, and fails.
    --beforeWin[hand.comp.Last().Number() - 1];
    return hand.IsOn(SettingType::WYakuman_JunseiChurenpohtoh) && beforeWin == kChurenManzu;
}

bool IsDaisangen(const Pattern& hand) {
    return hand.TripletsOf(kDragons) == 3;
}

bool IsTsuiso(const Pattern& hand) {
    return IsWholeHand(hand) && hand.Only(kHonours);
}

/// Four wind triplets count too, for the tables that do not play `Daisushi`.
bool IsShosushi(const Pattern& hand) {
    // The triplet count shuts out seven pairs that include all four winds.
    return hand.TripletCount() >= 3 && ((hand.triplets | hand.pairs) & kWinds) == kWinds;
}

bool IsDaisushi(const Pattern& hand) {
    return hand.IsOn(SettingType::WYakuman_Daisushi) && hand.TripletsOf(kWinds) == 4;
}

bool IsRyuiso(const Pattern& hand) {
    return IsWholeHand(hand) && hand.Only(kGreen);
}

bool IsChinrohtoh(const Pattern& hand) {
    return hand.TripletCount() == 4 && hand.Only(kTerminals);
}

bool IsSukantsu(const Pattern& hand) {
    return hand.quadCount == 4;
}

bool IsSurenko(const Pattern& hand) {
    return hand.IsOn(SettingType::Local_Surenko) && HasRow(hand.triplets, 4);
}

bool IsDaisharin(const Pattern& hand) {
    // Equality with the seven kinds P2 to P8 already implies seven different pairs.
    return hand.IsOn(SettingType::Local_Daisharin) && hand.pairs == kWheel;
}

struct YakuMan {
    YakuManName name;
    bool (*JudgeMatch)(const Pattern&);
    /// The form that a match takes instead when `IsDouble` holds too.
    YakuManName doubleName = name;
    // Null when the row has no double form.
    bool (*IsDouble)(const Pattern&) = nullptr;
};

constexpr YakuMan kYakuMan[] = {
    {YakuManName::Kokushimuso, IsKokushimuso, YakuManName::KokushimusoJusanmenMachi, IsJusanmenMachi},
    {YakuManName::Suanko, IsSuanko, YakuManName::SuankoTanki, IsSuankoTanki},
    {YakuManName::Churenpohtoh, IsChurenpohtoh, YakuManName::JunseiChinrohtoh, IsJunseiChurenpohtoh},
    {YakuManName::Daisangen, IsDaisangen},
    {YakuManName::Tsuiso, IsTsuiso},
    {YakuManName::Shosushi, IsShosushi},
    {YakuManName::Daisushi, IsDaisushi},
    {YakuManName::Ryuiso, IsRyuiso},
    {YakuManName::Chinrohtoh, IsChinrohtoh},
    {YakuManName::Sukantsu, IsSukantsu},
    {YakuManName::Surenko, IsSurenko},
    {YakuManName::Daisharin, IsDaisharin},
};

}  // namespace

YakuList MahjongUtil::GetYakuManMatch_Test(const Pattern& hand) {
    YakuList list;
    for (const auto& [name, JudgeMatch, doubleName, IsDouble] : kYakuMan) {
        // A row adds one name, so `Suanko` and `SuankoTanki` do not both appear.
        if (JudgeMatch(hand)) list.push_back(IsDouble && IsDouble(hand) ? doubleName : name);
    }
    return list;
}

std::optional<MentsuComp> ShisanPuto::JudgeMatch(HaiSpan haiList, IHai last, const TableView& table, int seat) {
    if (!table.IsFirstDraw(seat) || !Kotsu::Find(haiList).empty() || !Tatsu::Find(haiList).empty()) return std::nullopt;
    const MentsuList pairs = Toitsu::Find(haiList);
    // No pair or more than one fails; the reading returned consists of that pair alone.
    if (pairs.size() != 1) return std::nullopt;
    return MentsuComp(pairs, last);
}

}  // namespace rules
