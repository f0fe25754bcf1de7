#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "round/ai/MahjongAI.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiText.h"
#include "scene/Simulation.h"

namespace {

using namespace game::MahjongAI;
using rules::TableView;

constexpr int kTurnsPerHand = 16;

double ProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// One seat that draws and discards alone, so that its decisions range from a deal to tenpai as they do in play.
class Solitaire : public scene::Simulation {
public:
    Solitaire() {
        runtime_.Load(scene::SceneName::Main);
        Step();
    }

    /// The next decision: the drawn tile is the last of the hand.
    const TableView& Draw() {
        if (turn_++ % kTurnsPerHand == 0) Deal();
        table_.seats[0].teHai.push_back(table_.yama.back());
        table_.yama.resize(table_.yama.size() - rules::kSeatCount);
        return table_;
    }

    void Attack() {
        rules::HaiList& hand = table_.seats[0].teHai;
        const int shanten = rules::ShantenUtil::GetBestShantenAll(hand, {}, true);
        Finish(DahaiThink(table_, 0, shanten, {}, true, [&hand](const DahaiThinkResults& results) {
            std::erase(hand, DahaiThinkResult::GetBest(results)->hai);
        }));
    }

    void Fold() {
        Finish(MentsuModelGuess(table_, 0, kFoldSimulations, {}));
        table_.seats[0].teHai.pop_back();
    }

private:
    void Deal() {
        table_.yama = rules::HaiBox().Rest(true);
        std::ranges::shuffle(table_.yama, random_);
        table_.seats[0].teHai.assign(table_.yama.end() - 13, table_.yama.end());
        table_.yama.resize(table_.yama.size() - 13);
        table_.doraHaiList = {table_.yama.front()};
    }

    void Finish(scene::Routine routine) {
        for (const auto handle = runtime_.Screen()->StartRoutine(std::move(routine)); handle.IsRunning();) Step();
    }

    scene::Runtime runtime_{[](scene::SceneName) { return std::make_unique<scene::Object>(); }};
    std::mt19937 random_{1};
    TableView table_;
    int turn_ = 0;
};

/// The processor time of one decision, its frames included, starting with no suit remembered.
void Decision(benchmark::State& state, void (Solitaire::*decide)()) {
    Solitaire game;
    std::vector<double> times;
    for (auto _ : state) {
        game.Draw();
        const double start = ProcessorMicroseconds();
        (game.*decide)();
        times.push_back(ProcessorMicroseconds() - start);
    }
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["max_us"] = times.back();
}

BENCHMARK_CAPTURE(Decision, attack, &Solitaire::Attack)->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decision, fold, &Solitaire::Fold)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
