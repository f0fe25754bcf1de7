// From the start of the game's process until the title's play button is on the screen. Needs a display of its own:
//     tools/under-xvfb build/release/bin/startup-bench

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>

#include "platform/Files.h"

namespace {

constexpr int kGiveUpMilliseconds = 20'000;

/// Nothing else on the title is a wide patch of deep orange, be it dimmed by the login bonus or another dialog.
bool PlayButtonIsShown() {
    const QImage picture = QGuiApplication::primaryScreen()->grabWindow().toImage();
    constexpr int kStep = 16;
    int samples = 0;
    for (int y = 0; y < picture.height(); y += kStep) {
        for (int x = 0; x < picture.width(); x += kStep) {
            const QRgb colour = picture.pixel(x, y);
            samples +=
                qRed(colour) > 45 && 2 * qRed(colour) > 3 * qGreen(colour) && 3 * qBlue(colour) < 2 * qGreen(colour);
        }
    }
    return samples > 100;
}

/// The cache folder, where Qt keeps the QML it compiled at run time, is apart from the data, so that it can go alone.
QString CacheFolder(const QString& home) {
    return home + "/cache";
}

std::optional<double> SecondsToTitle(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) environment.insert(name, home);
    environment.insert("XDG_CACHE_HOME", CacheFolder(home));
    QProcess game;
    game.setProcessEnvironment(environment);

    QElapsedTimer timer;
    timer.start();
    game.start(QCoreApplication::applicationDirPath() + "/miruteo");
    while (!PlayButtonIsShown()) {
        if (timer.hasExpired(kGiveUpMilliseconds)) return std::nullopt;
        QThread::msleep(10);
    }
    const double seconds = timer.elapsed() / 1000.0;
    game.terminate();
    game.waitForFinished();
    return seconds;
}

/// What a start finds in the cache folder: all that the starts before left, all but the QML that Qt compiled at run
/// time
/// (`miruteo/qmlcache/`), or nothing, as at a player's first start, when the graphics driver compiles its shaders too.
enum class Cache { Kept, WithoutQml, Empty };

void Startup(benchmark::State& state, bool serversHang, Cache cache) {
    const QTemporaryDir home;
    QTcpServer silent;
    if (serversHang && silent.listen(QHostAddress::LocalHost)) {
        const QString url = QString("http://127.0.0.1:%1").arg(silent.serverPort());
        const QString config = QString("[Url]\ngeneral=%1\nevent=%1\nadvert=%1\n").arg(url);
        if (platform::ReplaceFile(home.filePath("miruteo/config.ini"), config.toUtf8()))
            state.SkipWithError("no config");
    }
    SecondsToTitle(home.path());  // warms the caches
    std::vector<double> times;
    for (auto _ : state) {
        const QString removed = cache == Cache::WithoutQml ? CacheFolder(home.path()) + "/miruteo/qmlcache"
                                : cache == Cache::Empty    ? CacheFolder(home.path())
                                                           : QString();
        if (!removed.isEmpty() && !QDir(removed).removeRecursively()) return state.SkipWithError("the cache stayed");
        const auto seconds = SecondsToTitle(home.path());
        if (!seconds) return state.SkipWithError("the title did not appear");
        state.SetIterationTime(*seconds);
        times.push_back(*seconds * 1000);
    }
    std::ranges::sort(times);
    state.counters["min_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
}

BENCHMARK_CAPTURE(Startup, LocalServer, false, Cache::Kept)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, ServersNeverAnswer, true, Cache::Kept)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, WithoutQmlCache, false, Cache::WithoutQml)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, WithoutCacheFolder, false, Cache::Empty)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication process(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
