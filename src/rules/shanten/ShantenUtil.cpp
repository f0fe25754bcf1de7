/*
 * Works out the shanten of a hand by two routes. The usual one turns the steps counted by
 * `BestProgress` into a number without building a reading. Hands outside the limits of that count,
 * and tenpai hands whose wait may be dead, go through `ForEachReading` instead, which is slower
 * but sees whole readings.
 */
#include "rules/shanten/ShantenUtil.h"

#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/SpecialForms.h"
#include "rules/shanten/SuitProgress.h"

namespace rules::ShantenUtil {
namespace {

constexpr int kFullHandSize = 14;

// Starts from `atMost` and only lowers it, so `atMost` is also the answer when no reading is
// visited.
int LeastShanten(const HandShape& shape, MentsuSpan furoList, bool full, int leastMentsu, int atMost) {
    ForEachReading(shape.Tiles(), furoList, full, leastMentsu,
                   [&atMost](const MentsuCombination& reading) { atMost = std::min(atMost, reading.GetShanten()); });
    return atMost;
}

/// Whether the hand and its pons hold every copy of some kind, so that a wait on it would be dead.
bool HoldsWholeKind(const HandShape& shape, MentsuSpan furoList) {
    // Four concealed copies are enough, and so is a pon with the remaining copy in the hand (3 +
    // 1).
    return shape.AtLeast(kCopyCount) != 0 || std::ranges::any_of(furoList, [&](const IMentsu& meld) {
               return meld.Is<Kotsu>() && shape.Count(meld.IdentifierHai().Id()) > 0;
           });
}

}  // namespace

int GetBestShantenAll(HaiSpan haiList, MentsuSpan furoList, bool full) {
    const HandShape shape(haiList);
    const int standard = GetBestShanten(shape, furoList, full);
    if (!furoList.empty()) return standard;
    return std::min({standard, Kokushimuso::GetShanten(shape), Chitoitsu::GetShanten(shape)});
}

int GetBestShanten(HaiSpan haiList, MentsuSpan furoList, bool full) {
    return GetBestShanten(HandShape(haiList), furoList, full);
}

int GetBestShanten(const HandShape& shape, MentsuSpan furoList, bool full) {
    const int melds = static_cast<int>(furoList.size());
    // `BestProgress` takes at most 14 tiles and four of a kind. The size test also bounds the
    // melds: five would count as 15 tiles, so `4 - melds` below cannot go negative.
    const bool isMadeUp = shape.Size() + 3 * melds > kFullHandSize || shape.AtLeast(kCopyCount + 1) != 0;
    if (isMadeUp) return LeastShanten(shape, furoList, full, 0, kShantenWorst);

    const int progress = 2 * melds + BestProgress(shape, 4 - melds, full);
    // No progress means no group at all, for which listing the readings would find none and give
    // the same worst value.
    if (progress == 0) return kShantenWorst;
    // A complete hand has made nine steps and gets -1; eight steps give 0, tenpai.
    const int shanten = 8 - progress;
    // A dead wait depends on the whole reading, so only the readings themselves can tell.
    if (shanten == kShantenTenpai && HoldsWholeKind(shape, furoList)) return LeastShanten(shape, furoList, full, 3, 1);
    return shanten;
}

int GetBestShantenAllPaturn(HaiSpan haiList, MentsuSpan furoList, std::vector<MentsuCombination>& combList, bool full) {
    combList = GetAllMentsuPaturn(haiList, furoList, full);
    int best = kShantenWorst;
    for (const MentsuCombination& reading : combList) best = std::min(best, reading.GetShanten());
    return best;
}

std::vector<MentsuCombination> GetAllMentsuPaturn(HaiSpan haiList, MentsuSpan furoList, bool full) {
    std::vector<MentsuCombination> readings;
    // Each reading has to be copied here, because the visitor's reference ends with the call.
    ForEachReading(haiList, furoList, full, 0, [&](const MentsuCombination& reading) { readings.push_back(reading); });
    return readings;
}

std::string HaiListNormalize(HaiSpan list, bool original) {
    // The list is not sorted first, so the order of the tiles is part of the key: `Id`s 0 and 8
    // give "08", 8 and 0 give "80".
    std::string key;
    for (IHai hai : list) key += std::to_string(original ? hai.OriginalID() : hai.Id());
    return key;
}

}  // namespace rules::ShantenUtil
