#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/Files.h"

// What a save costs the thread that makes it: the file synced before it takes the name, and its folder after, against
// the unsynced QSaveFile that came before. The sizes span the saved values, from a fresh device's to a long game's.

namespace {

void Synced(benchmark::State& state) {
    const QTemporaryDir folder;
    const QByteArray contents(state.range(0), 'x');
    for (auto _ : state) {
        if (platform::ReplaceFile(folder.filePath("saved.json"), contents)) state.SkipWithError("not saved");
    }
}
BENCHMARK(Synced)->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

void Unsynced(benchmark::State& state) {
    const QTemporaryDir folder;
    const QByteArray contents(state.range(0), 'x');
    for (auto _ : state) {
        QSaveFile file(folder.filePath("saved.json"));
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
            state.SkipWithError("not saved");
        }
    }
}
BENCHMARK(Unsynced)->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
