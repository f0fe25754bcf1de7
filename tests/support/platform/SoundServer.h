#pragma once

#include <sys/prctl.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// A PulseAudio daemon of a test's or a benchmark's own with a null sink in the clips' format as its only output, and a
/// recording of that sink's monitor. It runs as any user, root too, and ends with its caller.
class SoundServer {
public:
    /// The clips' rate, and the sink's.
    static constexpr int kRate = 22050;

    SoundServer() {
        const QString daemon = QStandardPaths::findExecutable("pulseaudio");
        const QString recorder = QStandardPaths::findExecutable("parec");
        if (daemon.isEmpty() || recorder.isEmpty()) {
            fault_ = "pulseaudio and parec are not installed (./test installs them)";
            return;
        }
        const QString folder = folder_.path();
        const QString socket = folder + "/native";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
            environment.insert(name, folder);
        }
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        environment.insert("PULSE_SERVER", "unix:" + socket);
        for (QProcess* process : {&daemon_, &recorder_}) {
            process->setProcessEnvironment(environment);
            // Not a moment longer than the test, however it ends.
            process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        }
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemonProgram_ = daemon;
        recorderProgram_ = recorder;
        daemonArguments_ = {"--daemonize=no",
                            "-n",
                            "--exit-idle-time=-1",
                            "--use-pid-file=no",
                            "--realtime=no",
                            "--high-priority=no",
                            "--disable-shm=yes",
                            "--log-target=stderr",
                            "-L",
                            "module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                            "-L",
                            QString("module-null-sink sink_name=table format=s16le channels=1 rate=%1").arg(kRate)};
        QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, [this] {
            recording_ += recorder_.readAllStandardOutput();
            arrivals_.push_back({recording_.size() / 2.0 / kRate, Now()});
        });
        clock_.start();
        Start();
    }

    /// The server goes away, as a crash or an update's restart takes it: its programs end, and its socket is gone.
    void Stop() {
        for (QProcess* process : {&recorder_, &daemon_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
        }
        QFile::remove(folder_.path() + "/native");
    }

    /// The server starts, afresh on the same folder, and its recording goes on where it was. Waits for the recording
    /// only when asked to.
    void Start(bool awaitRecording = true) {
        const QString socket = folder_.path() + "/native";
        daemon_.start(daemonProgram_, daemonArguments_);
        // Under load the program may be running only a while after the call: a start that failed is a fault, and an
        // end before its socket is there, not a start that is still under way.
        const QDeadlineTimer limit(10'000);
        bool up = daemon_.waitForStarted(int(limit.remainingTime()));
        while (up && !QFileInfo::exists(socket)) {
            up = !limit.hasExpired() && daemon_.state() != QProcess::NotRunning;
            QThread::msleep(10);
        }
        if (!up) {
            daemon_.waitForFinished(100);
            fault_ = "the sound server did not start: " + daemon_.errorString() + "\n" + daemon_.readAll();
            return;
        }
        startedAt_ = Now();
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        const qsizetype before = recording_.size();
        recorder_.start(recorderProgram_, {"--device=table.monitor", "--format=s16le", "--channels=1", "--raw",
                                           "--latency-msec=10", QString("--rate=%1").arg(kRate)});
        if (awaitRecording && !Await([&] { return recording_.size() > before + kRate; })) {
            fault_ = "the recording did not start";
        }
    }

    /// The server stops answering without going away, as one stopped in a debugger or hung does; or goes on.
    void Hang(bool hung) { kill(pid_t(daemon_.processId()), hung ? SIGSTOP : SIGCONT); }

    /// The streams that play on the server now, as `pactl` lists them.
    int Streams() const { return Pactl({"list", "short", "sink-inputs"}).count('\n'); }

    /// What `pactl` with these arguments writes; nothing when it fails.
    static QByteArray Pactl(const QStringList& arguments) {
        QProcess pactl;
        pactl.start("pactl", arguments);
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) return {};
        return pactl.readAllStandardOutput();
    }

    ~SoundServer() {
        for (QProcess* process : {&recorder_, &daemon_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
        }
    }

    /// When the server last started, and its socket was there.
    double StartedAt() const { return startedAt_; }
    /// When the first samples since `moment` were recorded: a null sink that has just started renders its first ones
    /// only a second or two after a recording connects, which no client's stream changes.
    std::optional<double> RecordedAfter(double moment) const {
        const auto after =
            std::ranges::find_if(arrivals_, [&](const auto& arrival) { return arrival.second > moment; });
        return after == arrivals_.end() ? std::nullopt : std::optional(after->second);
    }
    /// Empty when the server runs.
    const QString& Fault() const { return fault_; }
    /// The seconds since the server started, on the recording's clock.
    double Now() const { return clock_.nsecsElapsed() * 1e-9; }
    /// When the sound at that many seconds into the recording was played, to a hundredth of a second or so. The
    /// server's clock runs a little apart from ours, so the recording's length alone would say it ever later.
    double PlayedAt(double position) const {
        double at = 1e9;
        for (const auto& [length, arrival] : arrivals_) {
            // It arrived with the samples up to `length`, soon after they were played, and never before.
            if (length >= position && length < position + 0.5) at = std::min(at, arrival - (length - position));
        }
        return at;
    }
    const QByteArray& Recording() const { return recording_; }

    static bool Await(const std::function<bool()>& condition, int milliseconds = 10'000) {
        for (const QDeadlineTimer limit(milliseconds); !condition() && !limit.hasExpired(); QThread::msleep(1)) {
            QCoreApplication::processEvents();
        }
        return condition();
    }

private:
    QTemporaryDir folder_;
    QProcess daemon_, recorder_;
    QString daemonProgram_, recorderProgram_;
    QStringList daemonArguments_;
    QString fault_;
    QElapsedTimer clock_;
    double startedAt_ = 0;
    QByteArray recording_;
    std::vector<std::pair<double, double>> arrivals_;  // the recording's length in seconds, and when it was reached
};
