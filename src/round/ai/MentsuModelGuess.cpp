#include <climits>

#include "platform/Platform.h"
#include "round/ai/MahjongAI.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiUtility.h"

namespace game::MahjongAI {
namespace {

using rules::IdCount;

constexpr int kSimulationsPerFrame = 300;
constexpr int kModelSize = 5;
constexpr int kRounds = 15;
constexpr int kTries = 15;
constexpr int kSamples = 8;
/// The places in a run. A sample picks one in any group, and only a run tells them apart.
constexpr int kPlaces = 3;

/// A guess rolls some 100,000 times, so it seeds a generator that costs one multiplication from the platform's.
class Dice {
public:
    /// Uniform from 0 up to but not including `count`.
    std::size_t Roll(std::size_t count) { return (engine_() >> 32) * count >> 32; }

private:
    using Engine = std::linear_congruential_engine<std::uint64_t, 6364136223846793005u, 1442695040888963407u, 0>;
    Engine engine_{static_cast<std::uint64_t>(platform::Rng().Range(0, INT_MAX))};
};

/// Counts by kind, four bits each, so that `MentsuGetCheck` becomes one subtraction. The top bit of a count is set,
/// and is borrowed when too many copies are taken.
class Pool {
public:
    /// Some tiles of one suit.
    struct Tiles {
        int suit = 0;
        std::uint64_t counts = 0;
    };

    static Tiles Copies(int id, int copies) { return {id / 10, static_cast<std::uint64_t>(copies) << id % 10 * 4}; }
    /// One copy each of three kinds in a row.
    static Tiles Run(int lowest) { return Copies(lowest, 0x111); }

    explicit Pool(const IdCount& count) {
        suits_.fill(kTopBits);
        for (int id = 0; id < rules::kIdCount; ++id) suits_[id / 10] += Copies(id, count[id]).counts;
    }

    bool Take(Tiles tiles) {
        const std::uint64_t left = suits_[tiles.suit] - tiles.counts;
        if ((left & kTopBits) != kTopBits) return false;
        suits_[tiles.suit] = left;
        return true;
    }

private:
    static constexpr std::uint64_t kTopBits = 0x88888'88888;

    std::array<std::uint64_t, rules::kIdCount / 10> suits_;
};

/// Imagines the other seats' hands and counts their waits.
class Guess {
public:
    Guess(const rules::TableView& table, int seat)
        : Guess(table, seat, rules::CreateIDCount(rules::MahjongUtil::GetUnOpenhaiList(table, seat))) {}

    /// The three hands come out of one pool, so together they never hold more copies than are unseen.
    void Simulate() {
        Pool pool = unseen_;
        for (Rival& rival : rivals_) {
            if (!Imagine(rival, pool)) continue;
            for (int sample = 0; sample < kSamples; ++sample) {
                const std::size_t roll = dice_.Roll(kModelSize * kPlaces);
                ++rival.samples[rival.model[roll / kPlaces]][roll % kPlaces];
            }
        }
    }

    IdCount Danger() const {
        IdCount danger{};
        for (const Rival& rival : rivals_) {
            for (std::size_t group = 0; group < groups_.size(); ++group) {
                for (int place = 0; place < kPlaces; ++place) {
                    AddWaits(groups_[group], place, rival.samples[group][place], rival.furiten, danger);
                }
            }
        }
        return danger;
    }

private:
    struct Group {
        /// The kind of a pair or a triplet, the middle of a run.
        int id;
        bool isRun;
        Pool::Tiles tiles;
    };

    using KindFlags = std::array<bool, rules::kIdCount>;

    struct Rival {
        /// The hand imagined last, as places in `groups_`. The melds come first and stay.
        std::array<std::size_t, kModelSize> model{};
        int melds = 0;
        /// How often each place of each group was sampled.
        std::vector<std::array<int, kPlaces>> samples;
        /// The kinds on which the seat may not win.
        KindFlags furiten{};
    };

    Guess(const rules::TableView& table, int seat, const IdCount& unseen) : unseen_(unseen) {
        for (int id = 0; id < rules::kFirstHonourId; ++id) {
            if (unseen[id + 1] == 0 || unseen[id + 2] == 0) continue;
            groups_.insert(groups_.end(), unseen[id], {id + 1, true, Pool::Run(id)});
        }
        runsEnd_ = groups_.size();
        tripletsEnd_ = AddGroupsOfAKind(unseen, 3);
        pairsEnd_ = AddGroupsOfAKind(unseen, 2);
        for (int other = 0; other < rules::kSeatCount; ++other) {
            if (other != seat) AddRival(table.seats[other], table.settings.IsOn(rules::SettingType::FuritenAgari));
        }
        for (Rival& rival : rivals_) rival.samples.resize(groups_.size());
    }

    std::size_t AddGroupsOfAKind(const IdCount& unseen, int size) {
        for (int id = 0; id < rules::kIdCount; ++id) {
            groups_.insert(groups_.end(), unseen[id] / size, {id, false, Pool::Copies(id, size)});
        }
        return groups_.size();
    }

    void AddRival(const rules::SeatView& player, bool winsInFuriten) {
        Rival& rival = rivals_.emplace_back();
        for (const rules::IMentsu& meld : player.furoList) {
            rival.model.at(rival.melds++) = groups_.size();
            groups_.push_back({meld.IdentifierHai().Id(), meld.Is<rules::Shuntsu>()});
        }
        if (winsInFuriten) return;
        for (rules::IHai hai : player.daHaiAllList) rival.furiten[hai.Id()] = true;
        for (rules::IHai hai : player.genbutsuHai) rival.furiten[hai.Id()] = true;
    }

    std::size_t RollGroup(std::size_t begin, std::size_t end) { return begin + dice_.Roll(end - begin); }

    /// Fills the hand with a pair, runs and triplets; false when the pool does not yield them.
    bool Imagine(Rival& rival, Pool& pool) {
        int size = rival.melds;
        const auto take = [&](std::size_t group) {
            if (!pool.Take(groups_[group].tiles)) return false;
            rival.model[size++] = group;
            return true;
        };
        if (tripletsEnd_ == pairsEnd_ || !take(RollGroup(tripletsEnd_, pairsEnd_))) return false;
        for (int round = 0; round < kRounds && size < kModelSize && tripletsEnd_ > 0; ++round) {
            std::size_t group = RollGroup(0, tripletsEnd_);
            for (int tries = 1; !take(group) && tries < kTries; ++tries) {
                group = group < runsEnd_ ? RollGroup(0, runsEnd_) : RollGroup(runsEnd_, tripletsEnd_);
            }
        }
        return size == kModelSize;
    }

    /// The tile at that place is the wait. Without an end of a run, the other two wait on both sides.
    static void AddWaits(const Group& group, int place, int samples, const KindFlags& furiten, IdCount& danger) {
        const int side = group.isRun ? place - 1 : 0;
        const int wait = group.id + side;
        const int farWait = group.id - 2 * side < 0 ? wait : group.id - 2 * side;
        if (furiten[wait] || furiten[farWait]) return;
        danger[wait] += samples;
        if (farWait != wait) danger[farWait] += samples;
    }

    const Pool unseen_;
    /// The runs of the unseen tiles, one for each copy that can start one, their triplets, their pairs, then the melds.
    std::vector<Group> groups_;
    std::size_t runsEnd_ = 0;
    std::size_t tripletsEnd_ = 0;
    std::size_t pairsEnd_ = 0;
    std::vector<Rival> rivals_;
    Dice dice_;
};

}  // namespace

bool MentsuGetCheck(IdCount& unOpenHaiCount, const rules::IMentsu& mentsu) {
    bool isShort = false;
    for (rules::IHai hai : mentsu.HaiList()) isShort |= --unOpenHaiCount[hai.Id()] < 0;
    if (!isShort) return true;
    for (rules::IHai hai : mentsu.HaiList()) ++unOpenHaiCount[hai.Id()];
    return false;
}

scene::Routine MentsuModelGuess(rules::TableView table, int seat, int simulationMax,
                                std::function<void(const IdCount&)> finish) {
    Guess guess(table, seat);
    for (int simulation = 1; simulation <= simulationMax; ++simulation) {
        guess.Simulate();
        if (simulation % kSimulationsPerFrame == 0) co_await scene::NextFrame();
    }
    if (finish) finish(guess.Danger());
}

}  // namespace game::MahjongAI
