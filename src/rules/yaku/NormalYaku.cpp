/*
 * Tests a reading's shape against a table of ordinary yaku, working on the kind sets in `Pattern`.
 * `AddNormalYaku` has every row judged into one bit set, then walks the same table again to drop
 * what an open hand loses and what a greater yaku replaces. That second walk needs a yaku to stand
 * before the one it supersedes. Most predicates ignore whether the hand is closed and leave that
 * to the han table.
 */
#include "rules/yaku/Pattern.h"

namespace rules {
namespace {

/// The middles of the runs 123 and 789.
constexpr KindSet kEdgeRuns = KindsWhere([](IHai hai) { return !hai.IsHonour() && hai.Number() % 6 == 2; });
constexpr KindSet kStraight = Kinds({HaiName::M2, HaiName::M5, HaiName::M8});
/// How far the ids of one suit lie from the next.
constexpr int kSuitStride = 10;

bool InAllSuits(KindSet kinds) {
    // Shifting by 10 and 20 lays the second and third suits over the first: runs with middles M4,
    // P4 and S4 all meet at the bit of M4. The mask keeps out matches that start in a later suit.
    return (kinds & kSuits[0] & kinds >> kSuitStride & kinds >> 2 * kSuitStride) != 0;
}

bool EveryGroupHolds(const Pattern& hand, KindSet kinds) {
    // The run test does not need `kinds`, as 123 and 789 each hold a terminal.
    return (hand.runs & ~kEdgeRuns) == 0 && ((hand.pairs | hand.triplets) & ~kinds) == 0;
}

bool IsTanyao(const Pattern& hand) {
    return hand.Only(~kYaochu) && (hand.agari.menzen || hand.IsOn(SettingType::Kuitan));
}

bool IsPinfu(const Pattern& hand) {
    // Four runs leave one pair, so the lowest set bit below is the head. An open hand can pass
    // here and is dropped later for its 0 han.
    if (hand.runCount < 4 || !hand.machiInfoSet.Has(MachiType::Ryanmen)) return false;
    const IHai head = IHai::FromId(std::countr_zero(hand.pairs));
    return !head.IsDragon() && !head.IsWind(hand.agari.Player().fan) && !head.IsWind(hand.agari.table.Ba);
}

bool IsIpeiko(const Pattern& hand) {
    return hand.runsTwice != 0;
}

template <HaiName Dragon>
bool IsYakuHai(const Pattern& hand) {
    constexpr KindSet kDragon = Kinds({Dragon});
    return (hand.triplets & kDragon) != 0;
}

bool IsChanta(const Pattern& hand) {
    // Seven pairs of terminals and honours would pass the group test, so the single pair keeps
    // them out.
    return std::has_single_bit(hand.pairs) && EveryGroupHolds(hand, kYaochu);
}

bool IsHonitsu(const Pattern& hand) {
    return hand.OneSuit(kHonours) && !hand.Only(~kHonours);
}

bool IsHonrohtoh(const Pattern& hand) {
    return hand.Only(kYaochu);
}

bool IsSanshokudohjun(const Pattern& hand) {
    return InAllSuits(hand.runs);
}

bool IsIkkitsukan(const Pattern& hand) {
    const auto inSuit = [&](int suit) { return (hand.runs >> suit * kSuitStride & kStraight) == kStraight; };
    return inSuit(0) || inSuit(1) || inSuit(2);
}

bool IsToitoiho(const Pattern& hand) {
    return hand.TripletCount() == 4;
}

bool IsSanshokudohko(const Pattern& hand) {
    return InAllSuits(hand.triplets);
}

bool IsSananko(const Pattern& hand) {
    return hand.concealedTripletCount == 3;
}

bool IsSankantsu(const Pattern& hand) {
    return hand.quadCount == 3;
}

bool IsShosangen(const Pattern& hand) {
    return (hand.pairs & kDragons) != 0 && hand.TripletsOf(kDragons) >= 2;
}

bool IsChitoitsu(const Pattern& hand) {
    // Four equal tiles read as two pairs share one bit, so such a hand gives 6 and fails.
    return std::popcount(hand.pairs) == 7;
}

/// Four identical runs are not two different pairs of runs.
bool IsRyanpeiko(const Pattern& hand) {
    return std::popcount(hand.runsTwice) == 2;
}

bool IsJunchan(const Pattern& hand) {
    // No test for a single pair is needed: the six kinds of terminal are too few for seven
    // different pairs.
    return EveryGroupHolds(hand, kTerminals);
}

bool IsChinitsu(const Pattern& hand) {
    return hand.OneSuit();
}

bool IsIsoSanshun(const Pattern& hand) {
    return hand.IsOn(SettingType::Local_IsoSanshun) && hand.runsThrice != 0;
}

bool IsSanRenko(const Pattern& hand) {
    return hand.IsOn(SettingType::Local_Sanrenko) && HasRow(hand.triplets, 3);
}

struct NormalYaku {
    YakuName name;
    bool (*JudgeMatch)(const Pattern&);
    /// The lesser yaku that this one supersedes, which comes later in the table.
    std::optional<YakuName> kaiyaku;
};

constexpr NormalYaku kNormalYaku[] = {
    {YakuName::SanRenko, IsSanRenko},
    {YakuName::IsoSanshun, IsIsoSanshun},
    {YakuName::Chinitsu, IsChinitsu, YakuName::Honitsu},
    {YakuName::Junchan, IsJunchan, YakuName::Chanta},
    {YakuName::Ryanpeiko, IsRyanpeiko, YakuName::Ipeiko},
    {YakuName::Chitoitsu, IsChitoitsu},
    {YakuName::Shosangen, IsShosangen},
    {YakuName::Sankantsu, IsSankantsu},
    {YakuName::Sananko, IsSananko},
    {YakuName::Sanshokudohko, IsSanshokudohko},
    {YakuName::Toitoiho, IsToitoiho},
    {YakuName::Ikkitsukan, IsIkkitsukan},
    {YakuName::Sanshokudohjun, IsSanshokudohjun},
    {YakuName::Honrohtoh, IsHonrohtoh, YakuName::Chanta},
    {YakuName::Honitsu, IsHonitsu},
    {YakuName::Chanta, IsChanta},
    {YakuName::Chun, IsYakuHai<HaiName::Chun>},
    {YakuName::Hatsu, IsYakuHai<HaiName::Hatsu>},
    {YakuName::Haku, IsYakuHai<HaiName::Haku>},
    {YakuName::Ipeiko, IsIpeiko},
    {YakuName::Pinfu, IsPinfu},
    {YakuName::Tanyao, IsTanyao},
};

}  // namespace

std::bitset<kYakuCount> MahjongUtil::GetYakuMatch_Test(const Pattern& hand) {
    std::bitset<kYakuCount> matches;
    for (const NormalYaku& yaku : kNormalYaku) matches[static_cast<int>(yaku.name)] = yaku.JudgeMatch(hand);
    return matches;
}

void AddNormalYaku(const Pattern& hand, YakuList& list) {
    std::bitset<kYakuCount> matches = MahjongUtil::GetYakuMatch_Test(hand);
    for (const auto& [name, JudgeMatch, kaiyaku] : kNormalYaku) {
        // The han test comes before the removal below, so a yaku that does not count cannot take
        // its lesser one away.
        if (!matches[static_cast<int>(name)] || YakuBase(name).Han(hand.agari.menzen) == 0) continue;
        list.push_back(name);
        if (kaiyaku) matches.reset(static_cast<int>(*kaiyaku));
    }
}

}  // namespace rules
