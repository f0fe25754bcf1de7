/*
 * Finds the tiles that complete a hand one tile short, and the shape of each wait. `GetMachiList`
 * asks the special forms first, then goes through the ordinary readings. `AppendWaits` completes
 * each tenpai reading with every fitting tile and hands the result to `GetMentsuCompMachiList`,
 * which names the shapes. Because shapes are judged on the completed reading, one tile may yield
 * several waits.
 */
#include "rules/wait/MachiInfo.h"

#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/SpecialForms.h"

namespace rules {
namespace {

struct MachiRow {
    std::string_view member;
    std::string_view name;
};

// Indexed by `MachiType`, so the rows must keep the order of its enumerators.
constexpr std::array<MachiRow, ShantenUtil::machiTypeLength> kMachi{{
    {"Tanki", "単騎待ち"},
    {"Penchan", "辺張待ち"},
    {"Kanchan", "嵌張待ち"},
    {"Ryanmen", "両面待ち"},
    {"Shanpon", "双碰待ち"},
    {"kokushiMusoMachi", "国士無双待ち"},
}};

// In 1-2-3, winning on 3 is `Penchan`, on 2 `Kanchan`, and on 1 `Ryanmen`, since 2-3 also waits on
// 4.
MachiType RunWait(const IMentsu& run, IHai winning) {
    const int middle = run.IdentifierHai().Number();
    if (winning.Number() == middle) return MachiType::Kanchan;
    const bool isEdge = (middle == 2 && winning.Number() == 3) || (middle == 8 && winning.Number() == 7);
    return isEdge ? MachiType::Penchan : MachiType::Ryanmen;
}

/// Calls `complete` with each catalogue tile that makes a meld of the candidate, and that meld.
void ForEachCompletion(const IMentsu& candidate, auto complete) {
    const IHai low = candidate.HaiList()[0];
    const IHai high = candidate.HaiList()[1];
    const auto run = [&](int id) {
        const IHai winning = IHai::FromId(id);
        // Sparse ids drop the impossible side: 8m 9m have ids 7 and 8, so 6 gives 7m while 9 is a
        // gap and gives no tile.
        if (winning.IsValid()) complete(winning, Shuntsu(low, high, winning, false));
    };
    if (candidate.Is<Toitsu>()) {
        const IHai winning = IHai::FromId(low.Id());
        complete(winning, Kotsu(low, high, winning, false));
    } else if (high.Id() - low.Id() == 2) {
        // Ids two apart lack only the middle tile; neighbours can grow at either end.
        run(low.Id() + 1);
    } else {
        run(low.Id() - 1);
        run(high.Id() + 1);
    }
}

void AppendWaits(const MentsuCombination& tenpai, std::vector<MachiInfo>& waits) {
    const auto append = [&](std::initializer_list<IMentsu> groups, IHai winning) {
        const auto found = ShantenUtil::GetMentsuCompMachiList(MentsuComp::Create(tenpai.mentsuList, groups, winning));
        waits.insert(waits.end(), found.begin(), found.end());
    };
    const auto& candidates = tenpai.mentsuKouhoList;
    // One tile left over and no candidates: the wait is for its partner, which makes the pair.
    if (tenpai.amari.size() == 1 && candidates.empty()) {
        const IHai winning = IHai::FromId(tenpai.amari.front().Id());
        append({Toitsu(tenpai.amari.front(), winning)}, winning);
    } else if (tenpai.amari.empty() && candidates.size() == 2) {
        // Each candidate in turn is completed while the other serves as the pair. Two pairs thus
        // wait on both kinds, a pair with a partial run waits only on the run, and two partial
        // runs give nothing.
        for (int index : {0, 1}) {
            const IMentsu& head = candidates[1 - index];
            if (!head.Is<Toitsu>()) continue;
            ForEachCompletion(candidates[index], [&](IHai winning, IMentsu meld) { append({meld, head}, winning); });
        }
    }
}

}  // namespace

std::string_view MachiInfo::GetName(MachiType type) {
    return kMachi.at(static_cast<int>(type)).name;
}

// The shape's name, then the tiles run together on a second line, as in "M1M9".
std::string MachiInfo::Print() const {
    std::string text(kMachi.at(static_cast<int>(machiType)).member);
    text += '\n';
    for (IHai waited : hai) text += ToString(waited.HaiName());
    return text + '\n';
}

MachiInfoSet::MachiInfoSet(std::span<const MachiInfo> waits) {
    for (const MachiInfo& wait : waits) lists_[static_cast<int>(wait.machiType)].push_back(wait);
}

std::vector<MachiInfo> ShantenUtil::GetMachiList(HaiSpan haiList, MentsuSpan furoList, std::optional<IHai> last,
                                                 bool full) {
    HandTiles rest(haiList);
    // Goes by physical tile, so another copy of the same kind stays in the hand. Without `last`,
    // nothing matches and the hand is kept whole.
    const auto setAside = std::ranges::find_if(rest, [last](IHai hai) { return last && hai.IsSame(*last); });
    if (setAside != rest.end()) rest.erase(setAside);

    std::vector<MachiInfo> waits;
    // The special forms need a hand without any called group.
    if (furoList.empty()) {
        // No hand is tenpai in both special forms.
        const HandShape shape(rest);
        if (Kokushimuso::GetShanten(shape) == kShantenTenpai) waits = Kokushimuso::GetMachiList(rest);
        if (Chitoitsu::GetShanten(shape) == kShantenTenpai) waits = Chitoitsu::GetMachiList(rest);
    }
    // These waits are added after those of a special form: 112233445566m7z is both seven pairs and
    // four runs waiting on 7z.
    ForEachReading(rest, furoList, full, 3, [&waits](const MentsuCombination& reading) {
        if (reading.GetShanten() == kShantenTenpai) AppendWaits(reading, waits);
    });
    return waits;
}

FixedList<MachiInfo, 7> ShantenUtil::GetMentsuCompMachiList(const MentsuComp& mentsuComp) {
    const IHai winning = mentsuComp.Last();
    FixedList<MachiInfo, 7> waits;
    const auto collect = [&](MentsuType type, auto shapeOf) {
        for (const IMentsu& group : mentsuComp.AllMentsu()) {
            // With the groups 123m and 33m and 3m as the winning tile, both hold its kind: the
            // result is `Tanki` for the pair, then `Penchan` for the run.
            if (group.Type() != type || group.IsOpen() || !group.HoldsKind(winning.Id())) continue;
            waits.push_back({shapeOf(group), {winning}, group});
        }
    };
    collect(MentsuType::Toitsu, [](const IMentsu&) { return MachiType::Tanki; });
    collect(MentsuType::Shuntsu, [winning](const IMentsu& run) { return RunWait(run, winning); });
    collect(MentsuType::Kotsu, [](const IMentsu&) { return MachiType::Shanpon; });
    // A concealed quad that holds the winning kind counts as a triplet would.
    collect(MentsuType::Kantsu, [](const IMentsu&) { return MachiType::Shanpon; });
    return waits;
}

std::vector<int> ShantenUtil::GetMachiIds(std::span<const MachiInfo> waits) {
    std::vector<int> ids;
    for (const MachiInfo& wait : waits) {
        for (IHai hai : wait.hai) {
            // Several readings may share a wait, so a kind is looked up before it is added.
            if (std::ranges::find(ids, hai.Id()) == ids.end()) ids.push_back(hai.Id());
        }
    }
    return ids;
}

}  // namespace rules
