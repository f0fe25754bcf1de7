#include <benchmark/benchmark.h>

#include <QFile>
#include <QtEndian>
#include <ctime>

#include "Memory.h"
#include "client/request/WebRequestExtensions.h"
#include "scene/Simulation.h"
#include "support/client/StreamingServer.h"

// What the longest replies that the game shows weigh, and what one over the limit costs the game's thread.

namespace {

using namespace client;

/// The longest name that the server keeps, in letters of three bytes each.
const QString kLongestName(32, u'雀');
constexpr int kMostRows = 10'000;

GetsureiKaiRankingJson TournamentRanking() {
    std::vector<GetsureiKaiRankingJson::RankingDto> rows;
    for (int rank = 1; rank <= kMostRows; ++rank) {
        rows.push_back({rank, 2'000'000'000 - rank, 0, kLongestName, 3.9876f, 100'000, -1'999'999'999});
    }
    return {{}, ToRows(rows), rows.back()};
}

DailyRankingJson DailyRanking() {
    std::vector<DailyRankingJson::RankingDto> rows;
    for (int rank = 1; rank <= kMostRows; ++rank) {
        rows.push_back({2'000'000'000 - rank, 0, kLongestName, 100'000, 192'000, "ダブル役満 ", "2026/12/31 23:59:59"});
    }
    return {{}, ToRows(rows), rows.back(), kMostRows};
}

/// The server lists 100 hands; the longest of 2,967 records that the checker played was 1,972 bytes.
PaifuPicUpJson TvList() {
    std::vector<PaifuPicUpDto> hands;
    for (int id = 0; id < 100; ++id) {
        hands.push_back({2'000'000 + id, "10.10.10", "ダブル役満 ", 26, QString(2'000, '9'), QString(50, '1'),
                         kLongestName, "2026-12-31 23:59:59"});
    }
    return {{}, ToRows(hands)};
}

template <class Reply>
void DecodeLongest(benchmark::State& state, Reply (*make)()) {
    const QByteArray body = Encode(std::optional(make()));
    for (auto _ : state) benchmark::DoNotOptimize(Decode<Reply>(body));
    state.counters["bytes"] = static_cast<double>(body.size());
    state.counters["of limit"] = static_cast<double>(body.size()) / WebRequestExtensions::kReplyLimit;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The worst that a reply within the limits can ask of memory: the longest list of nil rows, and past the layout as
/// many more such lists as the count of elements allows, which are unpacked but not read, and a text to the length.
template <class Reply>
void DecodeWorstAtTheLimit(benchmark::State& state) {
    constexpr quint32 kLongest = 100'000;
    QByteArray list = QByteArray::fromHex("DD") + QByteArray(4, 0) + QByteArray(kLongest, '\xC0');
    qToBigEndian(kLongest, list.data() + 1);
    // No error, the list, no row of the user's own, the lists past the layout and the text.
    constexpr quint16 kLists = 8;
    QByteArray body = QByteArray::fromHex("DC 0000 A0") + list + QByteArray::fromHex("C0") + list.repeated(kLists);
    qToBigEndian(static_cast<quint16>(4 + kLists), body.data() + 1);
    const auto text = static_cast<quint32>(WebRequestExtensions::kReplyLimit - body.size() - 5);
    body += QByteArray::fromHex("DB") + QByteArray(4, 0) + QByteArray(text, 'x');
    qToBigEndian(text, body.data() + body.size() - text - 4);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::ResetPeak();
        const double before = bench::Megabytes("VmHWM:");
        state.ResumeTiming();
        benchmark::DoNotOptimize(Decode<Reply>(body));
        state.PauseTiming();
        peak = std::max(peak, bench::Megabytes("VmHWM:") - before);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(body.size());
    state.counters["peak MB"] = peak;
}

/// From the post to the callback; the thread's processor time is what the game's frames lose.
void RefuseOversized(benchmark::State& state) {
    scene::Simulation simulation;
    const scene::Runtime runtime([](scene::SceneName) { return std::make_unique<scene::Object>(); });
    // A reply 16 times the limit, from a thread of its own.
    const StreamingServer server({16 * WebRequestExtensions::kReplyLimit, state.range(0) != 0, {}, '\xC0'}, true);
    const QString url = server.Url("/Picup/GetPaifuPicUp");
    double busy = 0, peak = 0;
    for (auto _ : state) {
        bench::ResetPeak();
        const double before = bench::Megabytes("VmHWM:"), start = ThreadSeconds();
        bool answered = false;
        WebRequestExtensions::Post<PaifuPicUpJson>(url, {}, [&](const auto& reply) { answered = !reply; });
        while (!answered) simulation.Step();
        busy += ThreadSeconds() - start;
        peak = std::max(peak, bench::Megabytes("VmHWM:") - before);
    }
    state.counters["thread ms"] = benchmark::Counter(busy * 1000, benchmark::Counter::kAvgIterations);
    state.counters["peak MB"] = peak;
    if (!simulation.device.errors.last().contains("longer than")) state.SkipWithError("The reply was not cut off.");
}

BENCHMARK_CAPTURE(DecodeLongest, TournamentRanking, &TournamentRanking)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeLongest, DailyRanking, &DailyRanking)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeLongest, TvList, &TvList)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeWorstAtTheLimit<GetsureiKaiRankingJson>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DecodeWorstAtTheLimit<PaifuPicUpJson>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RefuseOversized)->ArgName("announced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
