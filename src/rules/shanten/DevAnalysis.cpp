/*
 * Lists the readings of a hand by trying its groups in different orders, and turns hand shapes
 * into text and back. `DeepMentsuCombination` calls itself with one more group in the root, and
 * all its calls share the saved results, their keys and the highest count by reference; `Search`
 * starts these empty and at 0. `GetAllMentsuPaturnNew` runs that search for melds, and then again
 * for pairs and partial runs in what each way leaves over.
 */
#include "rules/shanten/DevAnalysis.h"

#include <iostream>

#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"

namespace rules::ShantenUtil {
namespace {

/// The ways to take groups of the two lists out of the tiles; at least the way that takes none.
std::vector<MentsuSearchResult> Search(HaiSpan haiList, MentsuSpan first, MentsuSpan second) {
    std::vector<MentsuSearchResult> results;
    std::vector<std::string> keys;
    int most = 0;
    DeepMentsuCombination(haiList, first, second, {}, results, keys, most);
    return results;
}

/// Calls `take` with each group that the tiles still hold, the tiles without it and the groups left to try.
bool TakeEach(HaiSpan haiList, MentsuSpan groups, auto take) {
    bool taken = false;
    MentsuList work(groups.begin(), groups.end());
    for (std::size_t index = 0; index < work.size();) {
        MentsuList others = work;
        others.erase(others.begin() + std::ptrdiff_t(index));
        const HaiList rest = HaiUtility::RemoveHai(haiList, work[index].HaiList());
        // The sizes add up only if the whole group was there: a triplet of which two tiles are
        // held turns 13 tiles into 11, and 11 + 3 is not 13.
        if (rest.size() + work[index].HaiList().size() == haiList.size()) {
            take(work[index++], rest, others);
            taken = true;
        } else {
            // Deeper calls have fewer tiles, so a group that does not fit here cannot fit there
            // and is dropped from what is passed on. `index` stays, as the next group has moved
            // into its place.
            work = std::move(others);
        }
    }
    return taken;
}

/// How many kinds a 0 skips: two, or to the next suit when the digits up to the next 0 would not fit in this one.
int GapWidth(int position, std::string_view following) {
    if (position > static_cast<int>(HaiName::Ton)) return 1;
    const std::size_t nextZero = following.find('0');
    const int digits = static_cast<int>(nextZero == std::string_view::npos ? following.size() : nextZero + 1);
    // After "1111" the position is 4. With "1111" still to come, 4 + 4 exceeds 7, so the gap is 5
    // and leads to the next suit; with "111" the gap is 2 and the digits just fill the suit.
    return digits + position % 9 > 7 ? 9 - position % 9 : 2;
}

}  // namespace

MentsuSearchResult::MentsuSearchResult(MentsuList groups, HaiList rest)
    : mentsuList(std::move(groups)), amari(std::move(rest)) {
    // The same groups can be taken in different orders; sorting them lets `Normalize` give one key
    // for all of these.
    std::ranges::stable_sort(mentsuList, [](const IMentsu& a, const IMentsu& b) { return IMentsuSort(a, b) < 0; });
}

int MentsuSearchResult::IMentsuSort(const IMentsu& a, const IMentsu& b) {
    return HaiUtility::HaiData_SortByID(a.IdentifierHai(), b.IdentifierHai());
}

std::string MentsuSearchResult::Normalize() const {
    std::string key;
    for (const IMentsu& group : mentsuList) key += HaiListNormalize(group.HaiList(), false) + '/';
    return key;
}

void DeepMentsuCombination(HaiSpan haiList, MentsuSpan kotsuList, MentsuSpan shuntsuList, MentsuSpan mentsuRoot,
                           std::vector<MentsuSearchResult>& mentsuSave, std::vector<std::string>& normalizeList,
                           int& maxMentsuCount) {
    const auto descend = [&](const IMentsu& group, HaiSpan rest, MentsuSpan kotsu, MentsuSpan shuntsu) {
        MentsuList root(mentsuRoot.begin(), mentsuRoot.end());
        root.push_back(group);
        DeepMentsuCombination(rest, kotsu, shuntsu, root, mentsuSave, normalizeList, maxMentsuCount);
    };
    const int count = static_cast<int>(mentsuRoot.size());
    if (count < 4) {
        bool descended = TakeEach(haiList, kotsuList, [&](const IMentsu& group, HaiSpan rest, MentsuSpan others) {
            descend(group, rest, others, shuntsuList);
        });
        // `|=` does not short-circuit, so the second list is tried even when a group of the first
        // one fitted.
        descended |= TakeEach(haiList, shuntsuList, [&](const IMentsu& group, HaiSpan rest, MentsuSpan others) {
            descend(group, rest, kotsuList, others);
        });
        if (descended) return;
    }

    maxMentsuCount = std::max(maxMentsuCount, count);
    // With three groups as the most so far, a way with two is kept and a way with one is not. Ways
    // saved before the count rose are not removed.
    if (count < maxMentsuCount - 1) return;
    MentsuSearchResult result({mentsuRoot.begin(), mentsuRoot.end()}, {haiList.begin(), haiList.end()});
    std::string key = result.Normalize();
    if (std::ranges::find(normalizeList, key) != normalizeList.end()) return;
    normalizeList.push_back(std::move(key));
    mentsuSave.push_back(std::move(result));
}

std::vector<MentsuCombination> GetAllMentsuPaturnNew(const MentsuCombination& only, HaiSpan kaburiList) {
    std::vector<MentsuCombination> readings;
    for (const auto& melds : Search(kaburiList, Kotsu::Find(kaburiList), Shuntsu::FindAll(kaburiList))) {
        for (const auto& candidates : Search(melds.amari, Toitsu::Find(melds.amari), Tatsu::Find(melds.amari))) {
            // A search gives at least one way, so tiles without any group still produce a reading.
            MentsuCombination& reading = readings.emplace_back(only);
            reading.mentsuList.append(melds.mentsuList);
            reading.mentsuKouhoList.append(candidates.mentsuList);
            reading.amari.append(candidates.amari);
        }
    }
    return readings;
}

std::string TeHaiToIndex(HaiSpan haiList) {
    const IdCount count = CreateIDCount(haiList);
    std::string index;
    for (int id = 0; id < kIdCount; ++id) {
        if (count[id] == 0) continue;
        // At id 0 the text is still empty, and that test comes first, so `count[id - 1]` stays
        // within the array.
        if (!index.empty() && count[id - 1] == 0) index += '0';
        index += std::to_string(count[id]);
    }
    return index;
}

HaiList IndexToTeHai(std::string_view indexString) {
    HaiList tiles;
    int position = 0;
    while (!indexString.empty() && position < kKindCount) {
        const char digit = indexString.front();
        indexString.remove_prefix(1);
        if (digit == '0') {
            position += GapWidth(position, indexString);
        } else if (digit > '0' && digit <= '9') {
            tiles.insert(tiles.end(), digit - '0', MahjongUtil::HaiTypeList[position++]);
        } else {
            // An unknown character is reported and skipped without moving the position.
            std::clog << "sippai " << digit << '\n';
        }
    }
    return tiles;
}

}  // namespace rules::ShantenUtil
