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
BENCHMARK(PostAndStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Refuse)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication process(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
