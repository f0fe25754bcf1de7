#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "client/request/Url.h"
#include "client/user/User.h"
#include "scene/Simulation.h"
#include "server/LocalServer.h"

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

void PostAndStore(benchmark::State& state) {
    scene::Simulation simulation;
    const scene::Runtime runtime([](scene::SceneName) { return std::make_unique<scene::Object>(); });
    const auto local = server::LocalServer::StartIfNeeded();
    User::Register();
    simulation.Step(2);
    const Form form{
        {"generate_id", User::GenerateId()}, {"type", 0}, {"comment", QString(500, u'東')}, {"app_ver", "1"}};
    for (auto _ : state) {
        WebRequestExtensions::Post(Url::FeedBack("Send"), form);
        simulation.Step();
    }
    if (!simulation.device.errors.isEmpty()) state.SkipWithError(qPrintable(simulation.device.errors.first()));
}

BENCHMARK(DecodeRankingOf1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartLocalServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PostAndStore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication process(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
