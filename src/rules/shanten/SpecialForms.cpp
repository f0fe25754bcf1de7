/*
 * Measures and reads the two forms without melds by counting kinds in a `HandShape`. In each form
 * `GetShanten` is the base: the waits come from adding a tile and asking it again, and `Read`
 * refuses a hand that it does not call complete.
 */
#include "rules/shanten/SpecialForms.h"

#include <bit>

#include "rules/shanten/MentsuCombination.h"
#include "rules/tile/HaiUtility.h"

namespace rules {

namespace Kokushimuso {
namespace {

constexpr KindSet kOrphans = [] {
    KindSet kinds = 0;
    for (int id : Kokushi_IDs) kinds |= KindBit(id);
    return kinds;
}();

}  // namespace

int GetShanten(HaiSpan haiList) {
    return GetShanten(HandShape(haiList));
}

int GetShanten(const HandShape& shape) {
    const bool hasPair = (shape.AtLeast(2) & kOrphans) != 0;
    // Thirteen different orphans give 13 - 13 = 0, tenpai, and a pair among them makes it -1. A
    // second pair earns nothing.
    return 13 - std::popcount(shape.AtLeast(1) & kOrphans) - hasPair;
}

std::vector<MachiInfo> GetMachiList(HaiSpan haiList) {
    MachiInfo wait{MachiType::kokushiMusoMachi};
    HandShape shape(haiList);
    // Thirteen single orphans wait on all thirteen kinds; twelve kinds with one doubled wait only
    // on the missing one.
    for (int id : Kokushi_IDs) {
        shape.Add(id);
        if (GetShanten(shape) == kShantenComplete) wait.hai.push_back(MahjongUtil::HaiTypeArray[id]);
        shape.Remove(id);
    }
    if (wait.hai.empty()) return {};
    return {wait};
}

HaiList GetReachMoveAble(HaiSpan haiList) {
    const HandShape shape(haiList);
    const KindSet strangers = shape.AtLeast(1) & ~kOrphans;
    // A tenpai hand with a tile that is no orphan must drop that tile. Otherwise it has twelve
    // kinds in 14 tiles, so the spare is in one of two pairs or in a triplet.
    return KeepKinds(haiList, strangers != 0 ? strangers : shape.AtLeast(2));
}

std::optional<MentsuComp> Read(HaiSpan haiList, IHai last) {
    const HandShape shape(haiList);
    if (shape.Size() != 14 || GetShanten(shape) != kShantenComplete) return std::nullopt;
    // Thirteen kinds in 14 tiles leave exactly one kind doubled, so the list holds two tiles.
    const HaiList pair = KeepKinds(haiList, shape.AtLeast(2));
    return MentsuComp(MentsuComp::Members{Toitsu(pair[1], pair[0])}, last);
}

}  // namespace Kokushimuso

namespace Chitoitsu {

int GetShanten(HaiSpan haiList) {
    return GetShanten(HandShape(haiList));
}

int GetShanten(const HandShape& shape) {
    // Four copies count as one pair, so the kinds must be counted too: four of a kind and five
    // pairs make six pairs but lack a kind, 6 - 6 + 1 = 1.
    const int kindsLacking = std::max(0, 7 - std::popcount(shape.AtLeast(1)));
    return 6 - std::popcount(shape.AtLeast(2)) + kindsLacking;
}

std::vector<MachiInfo> GetMachiList(HaiSpan haiList) {
    MachiInfo wait{MachiType::Tanki};
    HandShape shape(haiList);
    for (IHai single : KeepKinds(haiList, ~shape.AtLeast(2))) {
        shape.Add(single.Id());
        if (GetShanten(shape) == kShantenComplete) wait.hai.push_back(single);
        shape.Remove(single.Id());
    }
    if (wait.hai.empty()) return {};
    return {wait};
}

HaiList GetReachMoveAble(HaiSpan haiList) {
    const HandShape shape(haiList);
    // With a triplet, five pairs and a single, only the third copy can go, as dropping the single
    // would leave six kinds. With six pairs and two singles, either single can.
    return KeepKinds(haiList, shape.AtLeast(3) != 0 ? shape.AtLeast(3) : ~shape.AtLeast(2));
}

std::optional<MentsuComp> Read(HaiSpan haiList, IHai last) {
    if (haiList.size() != 14 || GetShanten(haiList) != kShantenComplete) return std::nullopt;
    return MentsuComp(Toitsu::Find(haiList), last);
}

}  // namespace Chitoitsu

}  // namespace rules
