#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "round/seat/TestAI.h"
#include "round/selfplay/BareTable.h"

namespace {

/// Microseconds, by the kind of decision.
using Times = std::map<std::string, std::vector<double>>;

double ProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// A computer player that times each decision from the question to the answer, with all that the table does in the
/// frames between them.
class TimedSeat : public game::TestAI {
public:
    TimedSeat(game::MahjongManager& table, Times& times) : TestAI(table, 0), times_(times) {}

private:
    scene::Routine DahaiSelectThink() override {
        const double start = ProcessorMicroseconds();
        co_await TestAI::DahaiSelectThink();
        Note(ori ? "fold" : "attack", start);
    }

    void ChooseOffer(rules::IHai hai, std::function<void(rules::NakiType)> answer) override {
        TestAI::ChooseOffer(hai, [this, answer, start = ProcessorMicroseconds()](rules::NakiType choice) {
            Note("offer", start);
            answer(choice);
        });
    }

    void Note(const char* kind, double start) {
        const double time = ProcessorMicroseconds() - start;
        times_[kind].push_back(time);
        times_["all"].push_back(time);
    }

    Times& times_;
};

/// Every decision that one of four computers takes in whole games.
void Decisions(benchmark::State& state) {
    Times times;
    game::BareTable bare;
    bare.makeUser = [&times](game::MahjongManager& table) { return std::make_unique<TimedSeat>(table, times); };
    for ([[maybe_unused]] auto game : state) {
        if (!bare.PlayGame()) return state.SkipWithError("the table is stuck");
    }
    for (auto& [kind, taken] : times) {
        std::ranges::sort(taken);
        state.counters[kind] = static_cast<double>(taken.size());
        state.counters[kind + "_median_us"] = taken[taken.size() / 2];
        state.counters[kind + "_p99_us"] = taken[taken.size() * 99 / 100];
    }
}
BENCHMARK(Decisions)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
