#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include "app/Application.h"
#include "scene/Simulation.h"
#include "support/app/TableStories.h"
#include "window/Window.h"

// The table in the real window at 1280×720. Run it with tools/under-xvfb.

namespace {

/// Plays to the end of the wall, with melds on the table.
const game::HandScript kLongHand{.hands = {"1122m19p19s12345z", "", "88p"},
                                 .moves = "+ - +1m - pon0 -9p +8p - pon2 - ..."};

constexpr int kFlightFrames = 6;

class Table : public scene::Simulation {
public:
    Table() {
        device.display.Resize({1280, 720});
        app_.emplace(scene::SceneName::Main);
        window_.emplace(*app_);
        QObject::connect(window_->Surface(), &QQuickWindow::frameSwapped, [this] { ++pictures; });
        if (!QTest::qWaitForWindowExposed(window_->Surface())) throw std::runtime_error("no window");
        RunFor(5);
        NextHand();
    }

    game::MahjongManager& Manager() { return *app_->Runtime().Screen()->Find<game::MahjongManager>(); }

    void NextHand() {
        stories::StageReplay(kLongHand);
        app_->Runtime().Load(scene::SceneName::Game);
        Step();
        Draw();
    }
    void PlayOn() {
        std::ignore = RunUntil([this] { return Manager().turn->Text() == "5"; }, 600);
    }
    void Draw() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        window_->Surface()->update();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window_->Surface(), &request);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int pictures = 0;

private:
    std::optional<app::Application> app_;
    std::optional<window::Window> window_;
};

/// The resident set of the whole process in megabytes of a million bytes, the unit of the target.
double ResidentMegabytes() {
    QFile status("/proc/self/statm");
    const double pages = status.open(QIODevice::ReadOnly) ? status.readAll().split(' ').value(1).toDouble() : 0;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Flights over a full table. The whole table is drawn as the tile leaves and as it lands.
void FlyingTile(benchmark::State& state) {
    Table table;
    table.PlayOn();
    tiles::Hai3D& tile = *table.Manager().User().Kawa().GetHai3D().back();
    const QVector3D place = tile.Position();
    table.Draw();
    table.pictures = 0;
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        const int left = kFlightFrames - 1 - frame++ % kFlightFrames;
        tile.SetFlying(left > 0);
        tile.SetPosition(place + QVector3D(0, -0.1f, 0.08f) * static_cast<float>(left));
        table.Draw();
    }
    state.counters["frames"] = benchmark::Counter(table.pictures, benchmark::Counter::kIsRate);
}
BENCHMARK(FlyingTile)
    ->Iterations(30 * kFlightFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The pictures drawn in a second of the user's turn, once the lifted tile has come to rest.
void AtRest(benchmark::State& state) {
    Table table;
    stories::Stage(stories::kChi);
    scene::Runtime::Current().Load(scene::SceneName::Game);
    table.RunFor(10);
    QTest::qWait(5000);
    table.pictures = 0;
    for ([[maybe_unused]] auto _ : state) {
        table.Step();
        QTest::qWait(16);
    }
    state.counters["pictures"] = table.pictures;
}
BENCHMARK(AtRest)->Iterations(60)->Unit(benchmark::kMillisecond);

/// One frame of game logic with the bindings that it sets off, without drawing.
void Logic(benchmark::State& state) {
    Table table;
    table.RunFor(2);
    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        table.Step();
        frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100);
}
BENCHMARK(Logic)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// From asking for the next hand to its first picture; and the memory after the tenth hand and the last.
void NextHand(benchmark::State& state) {
    Table table;
    for (int hand = 1; [[maybe_unused]] auto _ : state) {
        table.NextHand();
        state.PauseTiming();
        table.PlayOn();
        table.Draw();
        if (hand++ == 10) state.counters["MB_at_10"] = ResidentMegabytes();
        state.ResumeTiming();
    }
    state.counters["MB_at_100"] = ResidentMegabytes();
}
BENCHMARK(NextHand)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    window::Window::PrepareProcess();
    const QGuiApplication process(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
