// What the sound costs while nothing is heard, and how soon a sound is heard when the output has closed for silence.
// Starts a PulseAudio daemon of its own with a null sink, and the game on the display it is given:
//     tools/under-xvfb build/release/bin/sound-bench

#include <benchmark/benchmark.h>

#include <sys/prctl.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/desktop/DesktopAudio.h"
#include "support/platform/SoundServer.h"

namespace {

constexpr int kRate = SoundServer::kRate;

void Await(const std::function<bool()>& condition, int milliseconds) {
    for (const QDeadlineTimer limit(milliseconds); !condition() && !limit.hasExpired(); QThread::msleep(1)) {
        QCoreApplication::processEvents();
    }
}

void Wait(int milliseconds) {
    Await([] { return false; }, milliseconds);
}

/// How many samples have been recorded.
qsizetype Recorded(const SoundServer& server) {
    return server.Recording().size() / 2;
}

/// When the first loud sample from `from` on was played, once it has been recorded.
std::optional<double> LoudFrom(const SoundServer& server, qsizetype from) {
    const auto* samples = reinterpret_cast<const qint16*>(server.Recording().constData());
    for (qsizetype at = from; at < Recorded(server); ++at) {
        if (std::abs(int{samples[at]}) >= 1000) return server.PlayedAt(double(at) / kRate);
    }
    return std::nullopt;
}

SoundServer& Server() {
    static SoundServer server;
    return server;
}

/// A thread's context switches so far, voluntary or not: each is a wake-up, or a turn given up to another.
qint64 Switches(const QString& task) {
    QFile status(task + "/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    qint64 sum = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.contains("ctxt_switches:")) sum += line.split(':').last().trimmed().toLongLong();
    }
    return sum;
}

/// Clock ticks of processor time, user and system.
qint64 Ticks(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

enum class Sound { kOn, kMuted, kNoServer };

// The game at its title, its music playing, muted, or without a sound server: its context switches a second, the
// sound's threads' among them ("audio", the game's output; "threaded-ml", its connection to the server), and its
// processor time. Measured over 10 s, from 8 s after the start, when a silent output has closed.
void Title(benchmark::State& state, Sound sound) {
    if (!Server().Fault().isEmpty()) return state.SkipWithError(Server().Fault().toStdString().c_str());
    const QTemporaryDir home;
    QDir(home.path()).mkpath("miruteo");
    QFile saved(home.filePath("miruteo/saved.json"));
    saved.open(QIODevice::WriteOnly);
    saved.write(sound == Sound::kMuted ? R"({"SoundManager.Mute.BgmKey": 1, "SoundManager.Mute.SeKey": 1})" : "{}");
    saved.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(name, home.path());
    if (sound == Sound::kNoServer) environment.insert("PULSE_SERVER", "unix:" + home.filePath("none"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    game.start(QCoreApplication::applicationDirPath() + "/miruteo");
    if (!game.waitForStarted()) return state.SkipWithError("the game did not start");
    Wait(8000);
    const QString tasks = QString("/proc/%1/task").arg(game.processId());
    const auto count = [&](bool soundOnly) {
        qint64 sum = 0;
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks + "/" + task + "/comm");
            name.open(QIODevice::ReadOnly);
            const QByteArray thread = name.readAll().trimmed();
            if (!soundOnly || thread == "audio" || thread == "threaded-ml") sum += Switches(tasks + "/" + task);
        }
        return sum;
    };
    constexpr double kSeconds = 10;
    for (auto _ : state) {
        const qint64 all = count(false), sounds = count(true), ticks = Ticks(game.processId());
        QElapsedTimer timer;
        timer.start();
        Wait(kSeconds * 1000);
        const double seconds = timer.nsecsElapsed() * 1e-9;
        state.SetIterationTime(seconds);
        state.counters["switches/s"] = (count(false) - all) / seconds;
        state.counters["sound/s"] = (count(true) - sounds) / seconds;
        state.counters["CPU%"] = (Ticks(game.processId()) - ticks) * 100.0 / sysconf(_SC_CLK_TCK) / seconds;
        state.counters["streams"] = Server().Streams();
    }
    game.terminate();
    game.waitForFinished();
}

// From asking for a sound to hearing it: after a silence long enough that the output has closed, and while another
// sound keeps it open.
void Clip(benchmark::State& state, bool afterSilence) {
    if (!Server().Fault().isEmpty()) return state.SkipWithError(Server().Fault().toStdString().c_str());
    // The clip begins quietly: the measure is of its first loud sample, as much later as it comes into the clip.
    QFile file(":/assets/sounds/draw.wav");
    file.open(QIODevice::ReadOnly);
    QString fault;
    const QByteArray clip = platform::ReadClip(file.readAll(), fault);
    const auto* samples = reinterpret_cast<const qint16*>(clip.constData());
    qsizetype lead = 0;
    while (lead < clip.size() / 2 && std::abs(int{samples[lead]}) < 1000) ++lead;
    platform::DesktopAudio audio;
    audio.SetVolume("draw", 1);
    audio.SetVolume("bgm", 0.001f);  // heard by the output, not by the measure
    for (auto _ : state) {
        if (afterSilence) {
            audio.Stop("bgm");
            Await([&] { return Server().Streams() == 0; }, 10'000);
        } else {
            audio.Play("bgm", true);
            Wait(1000);
        }
        Wait(200);
        const qsizetype from = Recorded(Server());
        const double asked = Server().Now();
        audio.Play("draw", false);
        std::optional<double> heard;
        Await(
            [&] {
                heard = LoudFrom(Server(), from);
                return heard.has_value();
            },
            3000);
        if (!heard) return state.SkipWithError("the sound was not heard");
        state.SetIterationTime(*heard - asked - double(lead) / kRate);
        Wait(500);
    }
}

BENCHMARK_CAPTURE(Title, Music, Sound::kOn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Title, Muted, Sound::kMuted)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Title, NoSoundServer, Sound::kNoServer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Clip, AfterSilence, true)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Clip, WhileOpen, false)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication process(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
