#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <future>

#include "Memory.h"
#include "client/request/Url.h"
#include "client/user/User.h"
#include "scene/Simulation.h"
#include "server/LocalServer.h"
#include "support/server/RawHttp.h"

// The local server shares the game's thread, so all of this is time taken from a frame.

namespace {

using namespace client;

void DecodeRankingOf1000(benchmark::State& state) {
    const std::vector<GetsureiKaiRankingJson::RankingDto> rows(1000, {1, 2, 0, "名無しの雀士", 2.5f, 30, 123400});
    const QByteArray body = Encode<GetsureiKaiRankingJson>({{.rankingDtoList = ToRows(rows)}});
    for (auto _ : state) benchmark::DoNotOptimize(Decode<GetsureiKaiRankingJson>(body));
}

void StartLocalServer(benchmark::State& state) {
    const platform::VirtualPlatform device;
    for (auto _ : state) benchmark::DoNotOptimize(server::LocalServer::StartIfNeeded());
}

/// On a file that holds `state.range(0)` hands of 1,500 bytes each, as every hand played is posted. `start_ms` is what
/// the game's thread spends on the start; `checked_ms` the start and the stop, which waits for the look over the whole
/// file that runs beside the game.
void StartOnAPlayedFile(benchmark::State& state) {
    const platform::VirtualPlatform device;
    {
        const auto local = server::LocalServer::StartIfNeeded();
        local->Db().Execute("INSERT INTO users (fingerprint) VALUES (x'00')");
        local->Db().Execute(R"(WITH RECURSIVE hand(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM hand WHERE n < ?)
            INSERT INTO hand_results SELECT 1, '2026-12-29T10:00:00', hex(randomblob(750)), 'r', 1, 2, 0, 1.5 FROM hand)",
                            {static_cast<int>(state.range(0))});
    }
    double start = 0;
    double checked = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto local = server::LocalServer::StartIfNeeded();
        start += timer.nsecsElapsed() / 1e6;
        local.reset();
        checked += timer.nsecsElapsed() / 1e6;
    }
    state.counters["start_ms"] = start / static_cast<double>(state.iterations());
    state.counters["checked_ms"] = checked / static_cast<double>(state.iterations());
    state.counters["file_MB"] = QFile(device.device->dataPath + "/server.sqlite").size() / 1e6;
}

/// The game on the local server, with a user of its own.
struct Registered {
    scene::Simulation simulation;
    const scene::Runtime runtime{[](scene::SceneName) { return std::make_unique<scene::Object>(); }};
    const std::unique_ptr<server::LocalServer> local = server::LocalServer::StartIfNeeded();

    Registered() {
        User::Register();
        simulation.Step(2);
    }
};

void PostAndStore(benchmark::State& state) {
    Registered game;
    const Form form{
        {"generate_id", User::GenerateId()}, {"type", 0}, {"comment", QString(500, u'東')}, {"app_ver", "1"}};
    for (auto _ : state) {
        WebRequestExtensions::Post(Url::FeedBack("Send"), form);
        game.simulation.Step();
    }
    if (!game.simulation.device.errors.isEmpty())
        state.SkipWithError(qPrintable(game.simulation.device.errors.first()));
}

/// A feedback message from another program of the machine, too big in one way or another: 0 a body of 64 MB, 1 a
/// body of 200 KB in 50,000 fields, 2 a field of 200 KB, 3 a body of 64 MB from a sender that sends it all before it
/// reads the answer.
void Refuse(benchmark::State& state) {
    Registered game;
    const QUrl url(Url::FeedBack("Send"));
    const QByteArray form = "generate_id=" + User::GenerateId().toUtf8() + "&type=0&app_ver=1&comment=";
    const int kind = static_cast<int>(state.range(0));
    const QByteArray chunk = kind == 1 ? QByteArray("&f=1").repeated(4) : QByteArray(65536, 'x');
    const qint64 repeat = kind == 1 ? 50000 / 4 : kind == 2 ? 3 : 1024;
    const RawHttp request{
        RawHttp::Head(url.path().toUtf8(), url.authority().toUtf8(), form.size() + chunk.size() * repeat) + form, chunk,
        repeat, kind == 3};
    double longest = 0;
    double growth = 0;
    int status = 0;
    for (auto _ : state) {
        bench::ResetPeak();
        const double before = bench::Megabytes("VmRSS:");
        auto sent = std::async(std::launch::async, [&] { return request.Send(url.port()); });
        while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, pass.nsecsElapsed() / 1e6);
        }
        status = std::atoi(sent.get().c_str());
        growth = std::max(growth, bench::Megabytes("VmHWM:") - before);
    }
    state.counters["status"] = status;
    state.counters["longest_pass_ms"] = longest;
    state.counters["peak_growth_MB"] = growth;
    state.counters["stored"] = static_cast<double>(game.local->Db().Query("SELECT * FROM feedback").size());
}

BENCHMARK(DecodeRankingOf1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartLocalServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartOnAPlayedFile)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PostAndStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Refuse)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication process(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
