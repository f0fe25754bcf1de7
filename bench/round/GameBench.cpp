#include <benchmark/benchmark.h>
#include <malloc.h>

#include "round/selfplay/BareTable.h"

namespace {

double HeapKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

/// Four computers play East-only games at 60 frames a virtual second. The heap should be no bigger at the end than
/// after the first tenth, by which time the caches have filled.
void EastGame(benchmark::State& state) {
    game::BareTable bare;
    double warmHeap = 0;
    for (benchmark::IterationCount played = 0; [[maybe_unused]] auto game : state) {
        if (!bare.PlayGame()) return state.SkipWithError("the table is stuck");
        if (++played == state.max_iterations / 10) warmHeap = HeapKiB();
    }
    state.counters["games/min"] = benchmark::Counter(60, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["warm KiB"] = warmHeap;
    state.counters["final KiB"] = HeapKiB();
}
BENCHMARK(EastGame)->Iterations(1000)->Unit(benchmark::kMillisecond);

void ReplayHand(benchmark::State& state) {
    game::BareTable bare;
    bare.StartGame();
    if (!bare.FinishHand()) return state.SkipWithError("the table is stuck");
    const game::ReproductionKyokuData record = game::ReproductionManager::Data();
    for ([[maybe_unused]] auto hand : state) {
        bare.StartReplay(record);
        if (!bare.FinishHand()) return state.SkipWithError("the replay failed");
    }
}
BENCHMARK(ReplayHand)->Unit(benchmark::kMillisecond);

}  // namespace
