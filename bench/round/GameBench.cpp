#include <benchmark/benchmark.h>
#include <malloc.h>

#include "round/selfplay/BareTable.h"

namespace {

/// Away from the table, whose size depends on the hand that was played last, and without what the virtual device
/// remembers of its log and its sounds.
double HeapKiB(game::BareTable& bare) {
    bare.Table().Title();
    bare.RunFor(2);
    bare.device.log = {};
    bare.device.virtualAudio->order = {};
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

/// Four computers play East-only games at 60 frames a virtual second. The heap should be no bigger at the end than
/// half way.
void EastGame(benchmark::State& state) {
    game::BareTable bare;
    double halfWayHeap = 0;
    for (benchmark::IterationCount played = 0; [[maybe_unused]] auto game : state) {
        if (!bare.PlayGame()) return state.SkipWithError("the table is stuck");
        if (++played == state.max_iterations / 2) halfWayHeap = HeapKiB(bare);
    }
    state.counters["games"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["half-way KiB"] = halfWayHeap;
    state.counters["final KiB"] = HeapKiB(bare);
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
