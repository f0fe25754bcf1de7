#include <climits>

#include "platform/Platform.h"
#include "round/ai/MahjongAI.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiUtility.h"

namespace game::MahjongAI {
namespace {

using rules::IdCount;
using rules::IMentsu;

constexpr int kSimulationsPerFrame = 300;
constexpr std::size_t kModelSize = 5;
constexpr int kRounds = 15;
constexpr int kTries = 15;
constexpr int kSamples = 8;

/// A guess rolls some 200,000 times, so it seeds a generator that costs one multiplication from the platform's.
class Dice {
public:
    /// Uniform from 0 up to but not including `count`.
    std::size_t Roll(std::size_t count) { return (engine_() >> 32) * count >> 32; }

private:
    using Engine = std::linear_congruential_engine<std::uint64_t, 6364136223846793005u, 1442695040888963407u, 0>;
    Engine engine_{static_cast<std::uint64_t>(platform::Rng().Range(0, INT_MAX))};
};

/// Imagines the other seats' hands and counts their waits.
class Guess {
public:
    Guess(const rules::TableView& table, int seat) : table_(table), seat_(seat) {
        const rules::HaiList unseen = rules::MahjongUtil::GetUnOpenhaiList(table, seat);
        unseen_ = rules::CreateIDCount(unseen);
        toitsu_ = rules::Toitsu::Find(unseen);
        shuntsu_ = rules::Shuntsu::FindAll(unseen);
        kotsu_ = rules::Kotsu::Find(unseen);
        if (table.settings.IsOn(rules::SettingType::FuritenAgari)) return;
        for (int other = 0; other < rules::kSeatCount; ++other) {
            for (rules::IHai hai : table.seats[other].daHaiAllList) furiten_[other][hai.Id()] = true;
            for (rules::IHai hai : table.seats[other].genbutsuHai) furiten_[other][hai.Id()] = true;
        }
    }

    const IdCount& Danger() const { return danger_; }

    /// The three hands come out of one pool, so together they never hold more copies than are unseen.
    void Simulate() {
        IdCount pool = unseen_;
        for (int other = 0; other < rules::kSeatCount; ++other) {
            if (other == seat_) continue;
            const Model model = Imagine(table_.seats[other].furoList, pool);
            if (model.size() != kModelSize) continue;
            for (int sample = 0; sample < kSamples; ++sample) Sample(*model[dice_.Roll(kModelSize)], furiten_[other]);
        }
    }

private:
    using Model = rules::FixedList<const IMentsu*, kModelSize>;
    using KindFlags = std::array<bool, rules::kIdCount>;

    const IMentsu* Take(const rules::MentsuList& groups, int tries, IdCount& pool) {
        for (; tries > 0 && !groups.empty(); --tries) {
            const IMentsu& group = groups[dice_.Roll(groups.size())];
            if (MentsuGetCheck(pool, group)) return &group;
        }
        return nullptr;
    }

    /// The melds, a pair, and runs and triplets to fill the hand; shorter when the pool does not yield them.
    Model Imagine(rules::MentsuSpan furoList, IdCount& pool) {
        const IMentsu* pair = Take(toitsu_, 1, pool);
        if (!pair) return {};
        Model model{pair};
        for (const IMentsu& meld : furoList) model.push_back(&meld);
        for (int round = 0; round < kRounds && model.size() < kModelSize; ++round) {
            const bool isRun = dice_.Roll(shuntsu_.size() + kotsu_.size()) < shuntsu_.size();
            if (const IMentsu* group = Take(isRun ? shuntsu_ : kotsu_, kTries, pool)) model.push_back(group);
        }
        return model;
    }

    /// One tile of the group is the wait. Without an end of a run, the other two wait on both sides.
    void Sample(const IMentsu& group, const KindFlags& furiten) {
        const int middle = group.IdentifierHai().Id();
        const int side = group.Is<rules::Shuntsu>() * (static_cast<int>(dice_.Roll(3)) - 1);
        const int wait = middle + side;
        const int farWait = middle - 2 * side < 0 ? wait : middle - 2 * side;
        const bool canWin = !(furiten[wait] | furiten[farWait]);
        danger_[wait] += canWin;
        danger_[farWait] += canWin & (farWait != wait);
    }

    const rules::TableView& table_;
    const int seat_;
    IdCount unseen_{};
    rules::MentsuList toitsu_;
    rules::MentsuList shuntsu_;
    rules::MentsuList kotsu_;
    /// By seat, the kinds on which it may not win.
    std::array<KindFlags, rules::kSeatCount> furiten_{};
    IdCount danger_{};
    Dice dice_;
};

}  // namespace

bool MentsuGetCheck(IdCount& unOpenHaiCount, const IMentsu& mentsu) {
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
