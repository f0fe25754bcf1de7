/*
 * Finds ways to cut tiles into melds, pairs and partial runs and passes them to a visitor.
 * `Cutter` backtracks on a single `reading_`: a `Try` method checks the counts, and `With` takes
 * the group out, runs the next step and puts everything back. `Pruned` leaves a tile over only if
 * it cannot start a group when its turn comes, while `Exhaustive` also tries leaving it.
 * `ForEachReading` has the isolation pass file the plain groups first and cuts the rest.
 */
#include "rules/shanten/MentsuCut.h"

#include <bit>

#include "rules/shanten/ShantenUtil.h"

namespace rules {
namespace {

/// Cuts tiles into groups by backtracking on one reading. A group takes the first copies still uncut of its kinds.
class Cutter {
public:
    Cutter(HaiSpan tehai, const MentsuCombination& root, int leastMentsu, const ReadingVisitor& visit)
        : tiles_(tehai), reading_(root), leastMentsu_(leastMentsu), visit_(visit) {
        const HandShape shape(tehai);
        uncut_ = shape.AtLeast(1);
        int start = 0;
        for (int id = NextKind(0); id < kIdCount; id = NextKind(id + 1)) {
            // `end_` first holds the start of a kind and moves up with each tile placed below, so
            // it is the end once all are in. For 1m 1m 3m, the starts 0 and 2 become 2 and 3.
            end_[id] = static_cast<std::uint8_t>(start);
            start += shape.Count(id);
        }
        for (IHai hai : tehai) {
            tiles_[end_[hai.Id()]++] = hai;
            ++count_[hai.Id()];
        }
    }

    void Pruned(int from) {
        for (int id = NextKind(from); id < kIdCount; id = NextKind(id + 1)) {
            const auto again = [&] { Pruned(id); };
            bool grouped = TryKotsu(id, again);
            grouped |= TryShuntsu(id, again);
            grouped |= TryToitsu(id, again);
            grouped |= TryTatsu(id, again);
            if (grouped) return;
        }
        Record();
    }

    void Exhaustive() {
        // A pair cut before the melds takes the first copies, one cut after them takes later ones.
        // In 11123m the pair gets the first two 1m here, but the last two in the pass without a
        // head. The visitor can thus see the same kinds twice with different copies in the groups,
        // which matters to `FitsWait`, where the winning tile itself counts.
        for (int id = NextKind(0); id < kIdCount; id = NextKind(id + 1)) TryToitsu(id, [&] { Melds(0); });
        Melds(0);
    }

    void Melds(int from) {
        for (int id = NextKind(from); id < kIdCount; id = NextKind(id + 1)) {
            const auto again = [&] { Melds(id); };
            TryKotsu(id, again);
            TryShuntsu(id, again);
        }
        // Starts again at 0, since tiles of lower kinds may have been passed over. Too few melds
        // end the branch here, as candidates add none.
        if (HasEnoughMelds()) Candidates(0);
    }

    void Candidates(int from) {
        for (int id = NextKind(from); id < kIdCount; id = NextKind(id + 1)) {
            const auto again = [&] { Candidates(id); };
            TryToitsu(id, again);
            TryTatsu(id, again);
        }
        Record();
    }

private:
    /// The lowest kind from `from` on with a tile uncut; beyond every id when there is none.
    int NextKind(int from) const { return std::countr_zero(uncut_ >> from << from); }
    bool HasEnoughMelds() const { return std::ssize(reading_.mentsuList) >= leastMentsu_; }
    IHai Copy(int id, int nth = 0) const { return tiles_[end_[id] - count_[id] + nth]; }

    bool TryKotsu(int id, auto next) {
        if (count_[id] < 3) return false;
        return With(reading_.mentsuList, Kotsu(Copy(id), Copy(id, 1), Copy(id, 2), false), next);
    }

    bool TryShuntsu(int id, auto next) {
        if (count_[id + 1] == 0 || count_[id + 2] == 0) return false;
        return With(reading_.mentsuList, Shuntsu(Copy(id), Copy(id + 1), Copy(id + 2), false), next);
    }

    bool TryToitsu(int id, auto next) {
        if (count_[id] < 2) return false;
        return With(reading_.mentsuKouhoList, Toitsu(Copy(id), Copy(id, 1)), next);
    }

    /// The gapped shape is tried only where there is no adjacent one.
    bool TryTatsu(int id, auto next) {
        const int partner = count_[id + 1] > 0 ? id + 1 : id + 2;
        // For id 8 the gapped partner would be id 10, which is in the next suit; comparing the
        // tens rejects it.
        if (id >= kFirstHonourId || partner / 10 != id / 10 || count_[partner] == 0) return false;
        return With(reading_.mentsuKouhoList, Tatsu(Copy(id), Copy(partner), false), next);
    }

    /// Runs `next` with the group cut out and in the list.
    bool With(auto& list, const IMentsu& group, auto next) {
        const KindSet uncutBefore = uncut_;
        for (IHai hai : group.HaiList()) {
            if (--count_[hai.Id()] == 0) uncut_ &= ~KindBit(hai.Id());
        }
        list.push_back(group);
        next();
        list.pop_back();
        for (IHai hai : group.HaiList()) ++count_[hai.Id()];
        uncut_ = uncutBefore;
        return true;
    }

    void Record() {
        if (!HasEnoughMelds() || (reading_.mentsuList.empty() && reading_.mentsuKouhoList.empty())) return;
        const std::size_t isolated = reading_.amari.size();
        for (int id = NextKind(0); id < kIdCount; id = NextKind(id + 1)) {
            for (int nth = 0; nth < count_[id]; ++nth) reading_.amari.push_back(Copy(id, nth));
        }
        // The visitor gets the reading that the search goes on changing, so it must copy what it
        // keeps, as `AppendTo` does. Afterwards the leftovers are popped down to those that came
        // with the root.
        visit_(reading_);
        while (reading_.amari.size() > isolated) reading_.amari.pop_back();
    }

    /// Ordered by kind. The uncut copies of a kind are the `count_` that come before its `end_`.
    HandTiles tiles_;
    std::array<std::uint8_t, kIdCount> end_{};
    std::array<std::uint8_t, kIdCount> count_{};
    KindSet uncut_ = 0;

    MentsuCombination reading_;
    int leastMentsu_;
    const ReadingVisitor& visit_;
};

ReadingVisitor AppendTo(std::vector<MentsuCombination>& result) {
    return [&result](const MentsuCombination& reading) { result.push_back(reading); };
}

}  // namespace

void ForEachReading(HaiSpan haiList, MentsuSpan furoList, bool full, int leastMentsu, const ReadingVisitor& visit) {
    auto [root, kaburiHaiList] = ShantenUtil::KoritsuMentsuSearch(haiList);
    // Called melds count toward `leastMentsu`: with 4 asked for and one called, three must come
    // from the concealed tiles.
    root.mentsuList.append(furoList);
    Cutter cutter(kaburiHaiList, root, leastMentsu, visit);
    full ? cutter.Exhaustive() : cutter.Pruned(0);
}

namespace MahjongUtil {

std::vector<MentsuCombination> MentsuFindAll(HaiSpan tehai, const MentsuCombination& root, bool full) {
    std::vector<MentsuCombination> result;
    // `MentsuCutFull` is the pruned search and `MentsuCutMiddle` the exhaustive one.
    full ? MentsuCutMiddle(tehai, root, result) : MentsuCutFull(0, tehai, root, result);
    return result;
}

void MentsuCutFull(int i, HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result) {
    // `Cutter` holds the visitor by reference, and this temporary lasts until the end of the
    // statement, so the call must stay chained. The clamp keeps a negative or too large `i` out of
    // the shift in `NextKind`.
    Cutter(tehai, root, 0, AppendTo(result)).Pruned(std::clamp(i, 0, kIdCount));
}

void MentsuCutMiddle(HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result) {
    Cutter(tehai, root, 0, AppendTo(result)).Exhaustive();
}

void KotsuShuntsuCut(int i, HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result) {
    Cutter(tehai, root, 0, AppendTo(result)).Melds(std::clamp(i, 0, kIdCount));
}

void ToitsuTatsuCut(int i, HaiSpan tehai, const MentsuCombination& root, std::vector<MentsuCombination>& result) {
    // Cuts no further melds; those of `root` stay as they are.
    Cutter(tehai, root, 0, AppendTo(result)).Candidates(std::clamp(i, 0, kIdCount));
}

}  // namespace MahjongUtil

}  // namespace rules
