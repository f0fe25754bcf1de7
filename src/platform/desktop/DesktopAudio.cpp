#include "platform/desktop/DesktopAudio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kRate = 22050;

/// The players whose output is running.
std::atomic<int> running = 0;

/// The process ends through `exit()` (which Qt calls when the display goes away) with an output still running: the
/// players' destructors are skipped, and Qt Multimedia's globals would be destroyed under the output, which crashes.
/// Stopping the output first is not enough: Qt's own end of its sound server connection then races with the server's
/// answers, and crashes about one end in twenty. `exit()` skips whatever saves, so the game ends at once with the same
/// status, its output written.
void EndAtOnce(int status, void*) {
    if (running == 0) return;  // a normal end: every player is gone already
    std::fflush(nullptr);
    std::_Exit(status);
}

/// One clip's samples and where it has got to. Different clips sound together; the same clip again starts over.
struct Voice {
    QByteArray samples;
    /// The next sample to sound, or none while silent.
    qsizetype next = -1;
    bool loop = false;
    float volume = 1;

    /// Sounding, and loud enough to be heard.
    bool Audible() const { return next >= 0 && volume > 0; }

    void AddTo(std::span<float> mix) {
        const auto* from = reinterpret_cast<const qint16*>(samples.constData());
        const qsizetype length = samples.size() / 2;
        for (float& sum : mix) {
            if (next < 0) return;
            sum += from[next] * volume;
            if (++next == length) next = loop ? 0 : -1;
        }
    }
};

}  // namespace

/// The sum of the sounding voices, and silence between them. While nothing is heard for a while the output is closed,
/// and the voices wait where they are; the first one heard again wakes it, and starts with the first of its samples.
class Mixer {
public:
    /// Called on the game's thread when a voice is heard again while the output sleeps. It must not wait.
    std::function<void()> wake;

    /// On the game's thread, the only one that adds voices. A clip that can't be read stays silent, and says so once.
    void Change(const QString& clip, const std::function<void(Voice&)>& change) {
        if (!voices_.contains(clip)) {
            Voice voice{Load(clip)};  // before the lock, which the output waits for
            const QMutexLocker lock(&mutex_);
            voices_.emplace(clip, std::move(voice));
        }
        bool woken = false;
        {
            const QMutexLocker lock(&mutex_);
            Voice& voice = voices_.at(clip);
            change(voice);
            // A muted effect is over: it must not sound when the sound is turned up again.
            if (voice.volume <= 0 && !voice.loop) voice.next = -1;
            woken = voice.Audible() && !paused_ && std::exchange(sleeping_, false);
        }
        if (woken) wake();
    }

    /// On the game's thread. While paused, nothing sounds and every voice keeps its place.
    void SetPaused(bool paused) {
        bool woken = false;
        {
            const QMutexLocker lock(&mutex_);
            paused_ = paused;
            woken = !paused && Audible() && std::exchange(sleeping_, false);
        }
        if (woken) wake();
    }

    /// On the output's thread: the next `bytes` bytes into `to`. Says whether nothing has been heard for `idle` or
    /// longer.
    bool Mix(char* to, qint64 bytes, qint64 idle) {
        mix_.assign(bytes / 2, 0);
        bool heard = false;
        {
            const QMutexLocker lock(&mutex_);
            if (!paused_) {
                for (auto& [clip, voice] : voices_) {
                    heard = heard || voice.Audible();
                    voice.AddTo(mix_);
                }
            }
        }
        auto* sample = reinterpret_cast<qint16*>(to);
        for (const float sum : mix_) *sample++ = static_cast<qint16>(std::lround(std::clamp(sum, -32768.0f, 32767.0f)));
        silent_ = heard ? 0 : silent_ + bytes;
        return silent_ >= idle;
    }

    /// On the output's thread, before it closes: false when something is to be heard after all. Otherwise the next
    /// voice heard wakes the output.
    bool Sleep() {
        const QMutexLocker lock(&mutex_);
        if (Audible()) return false;
        sleeping_ = true;
        silent_ = 0;
        return true;
    }

    /// On the output's thread, when it could not sound: the effects asked for meanwhile are over, since they would
    /// come late; a loop keeps its place. False when a loop still wants to be heard.
    bool Drop() {
        {
            const QMutexLocker lock(&mutex_);
            for (auto& [clip, voice] : voices_) {
                if (!voice.loop) voice.next = -1;
            }
        }
        return Sleep();
    }

private:
    static QByteArray Load(const QString& clip) {
        QFile file(":/assets/sounds/" + clip + ".wav");
        QString fault = file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
        QByteArray samples = fault.isEmpty() ? ReadClip(file.readAll(), fault) : QByteArray();
        if (!fault.isEmpty()) LogError("The sound " + clip + " can't be played: " + fault);
        return samples;
    }

    /// Under the lock.
    bool Audible() const {
        return !paused_ && std::ranges::any_of(voices_, [](const auto& entry) { return entry.second.Audible(); });
    }

    QMutex mutex_;
    std::map<QString, Voice> voices_;
    bool paused_ = false;
    /// The output is closed, or closing, and waits to be woken. It begins so: nothing is opened before a sound.
    bool sleeping_ = true;
    std::vector<float> mix_;  // on the output's thread
    qint64 silent_ = 0;       // bytes in a row, on the output's thread
};

namespace {

/// What the output reads: the mix, as much as it asks for, whenever it asks.
class Stream : public QIODevice {
public:
    Stream(Mixer& mixer, std::function<void()> idle) : mixer_(mixer), idle_(std::move(idle)) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 bytes) override {
        bytes = bytes / 2 * 2;
        if (mixer_.Mix(data, bytes, kIdleBytes)) idle_();
        return bytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    /// How long nothing is heard before the output closes.
    static constexpr int kIdleMilliseconds = 3000;
    static inline const qint64 kIdleBytes = DesktopAudio::Format().bytesForDuration(kIdleMilliseconds * 1000);

    Mixer& mixer_;
    std::function<void()> idle_;
};

}  // namespace

/// Lives on a thread of its own, with the sound server's connection, which Qt opens on the thread that first asks for a
/// device: the game's thread never waits for the server, not even while it is gone. The output reads the mix as the
/// device needs it. It is closed after a few seconds of silence, and opened again, on a new `QAudioSink`, at the next
/// sound. When it stops with an error, or the default device changes, it is opened again: at the next sound, and
/// while music should be playing, after a pause that doubles up to a second.
class Output : public QObject {
public:
    explicit Output(Mixer& mixer) : mixer_(mixer), stream_(mixer, [this] { AskToClose(); }) {
        retry_.setSingleShot(true);
        QObject::connect(&retry_, &QTimer::timeout, this, &Output::Open);
    }

    /// On the output's thread, first of all.
    void Start() {
        devices_ = new QMediaDevices(this);
        QObject::connect(devices_, &QMediaDevices::audioOutputsChanged, this, &Output::DevicesChanged);
        // Also while no output has been opened, muted: Qt's connection to the server is there already.
        static std::once_flag registered;
        std::call_once(registered, [] { on_exit(EndAtOnce, nullptr); });
    }

    void Open() {
        if (sink_) return;
        retry_.stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return Fail("There is no sound output.");
        sink_ = new QAudioSink(device, DesktopAudio::Format(), this);
        sink_->setBufferSize(DesktopAudio::Format().bytesForDuration(DesktopAudio::kBufferMilliseconds * 1000));
        const int opening = ++opening_;
        QObject::connect(sink_, &QAudioSink::stateChanged, this, [this, opening, sink = sink_](QAudio::State state) {
            // Also while it is being deleted, no longer `sink_`.
            if (sink != sink_ || state != QAudio::StoppedState || sink->error() == QAudio::NoError) return;
            // Not within the output's own signal, which deleting it would cut short.
            QMetaObject::invokeMethod(
                this, [this, opening] { StoppedWithError(opening); }, Qt::QueuedConnection);
        });
        device_ = device.id();
        if (!stream_.isOpen()) stream_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        sink_->start(&stream_);
        if (sink_->state() == QAudio::StoppedState) return StoppedWithError(opening);
        delay_ = kFirstDelayMilliseconds;
        if (std::exchange(lost_, false)) Report("The sound output is back.");
        // Run before the handlers of what opening the output built, which were registered before it (and so again).
        static std::once_flag registered;
        std::call_once(registered, [] { on_exit(EndAtOnce, nullptr); });
    }

    /// Before the player goes.
    void Close() {
        retry_.stop();
        closing_ = true;
        delete std::exchange(sink_, nullptr);
        delete std::exchange(devices_, nullptr);
    }

private:
    static constexpr int kFirstDelayMilliseconds = 100;
    static constexpr int kLongestDelayMilliseconds = 1000;

    /// The mix has been silent for a while; from within the output's reading.
    void AskToClose() {
        if (std::exchange(closeAsked_, true)) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                closeAsked_ = false;
                if (sink_ && mixer_.Sleep()) delete std::exchange(sink_, nullptr);
            },
            Qt::QueuedConnection);
    }

    void StoppedWithError(int opening) {
        if (opening != opening_ || !sink_ || closing_) return;
        const QString text = QString("The sound output stopped with error %1.").arg(sink_->error());
        delete std::exchange(sink_, nullptr);
        Fail(text);
    }

    void Fail(const QString& text) {
        if (closing_) return;
        if (!std::exchange(lost_, true)) Report(text);
        if (mixer_.Drop()) return;  // the next sound tries again
        retry_.start(delay_);
        delay_ = std::min(delay_ * 2, kLongestDelayMilliseconds);
    }

    void DevicesChanged() {
        if (closing_) return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (sink_ && device.id() != device_) {
            delete std::exchange(sink_, nullptr);  // the voices go on where they are, on the new device
            Open();
        } else if (!sink_ && retry_.isActive()) {
            Open();
        }
    }

    static void Report(const QString& text) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { LogError(text); });
    }

    Mixer& mixer_;
    Stream stream_;
    QMediaDevices* devices_ = nullptr;
    QAudioSink* sink_ = nullptr;
    QByteArray device_;   // the id of the device that `sink_` sounds on
    int opening_ = 0;     // which opening `sink_` is
    QTimer retry_{this};  // a child, so that it moves with the output to its thread
    int delay_ = kFirstDelayMilliseconds;
    bool lost_ = false;  // the output failed and has not come back yet
    bool closeAsked_ = false;
    bool closing_ = false;
};

QAudioFormat DesktopAudio::Format() {
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// The output's thread, the same for every player of the run: Qt's connection to the sound server answers on the
/// thread that opened it, and goes on as long as the application does. It ends with the application, before Qt
/// Multimedia's globals go, so that none of their events runs on it meanwhile.
QThread& OutputThread() {
    static QThread* const thread = [] {
        auto* started = new QThread;
        started->setObjectName("audio");
        started->start(QThread::HighPriority);
        qAddPostRoutine([] {
            OutputThread().quit();
            OutputThread().wait();
        });
        return started;
    }();
    return *thread;
}

DesktopAudio::DesktopAudio() : mixer_(std::make_unique<Mixer>()), output_(std::make_unique<Output>(*mixer_)) {
    mixer_->wake = [output = output_.get()] { QMetaObject::invokeMethod(output, &Output::Open, Qt::QueuedConnection); };
    output_->moveToThread(&OutputThread());
    ++running;
    QMetaObject::invokeMethod(output_.get(), [output = output_.get()] { output->Start(); });
}

DesktopAudio::~DesktopAudio() {
    --running;
    if (!OutputThread().isRunning()) {  // after the application: nothing runs there any more
        output_->Close();
        output_.reset();
        return;
    }
    QMetaObject::invokeMethod(
        output_.get(),
        [this] {
            output_->Close();
            output_.reset();
        },
        Qt::BlockingQueuedConnection);
}

void DesktopAudio::Play(const QString& clip, bool loop) {
    mixer_->Change(clip, [loop](Voice& voice) {
        voice.next = voice.samples.isEmpty() ? -1 : 0;
        voice.loop = loop;
    });
}

void DesktopAudio::Stop(const QString& clip) {
    mixer_->Change(clip, [](Voice& voice) { voice.next = -1; });
}

void DesktopAudio::SetVolume(const QString& clip, float volume) {
    mixer_->Change(clip, [volume](Voice& voice) { voice.volume = volume; });
}

void DesktopAudio::SetPaused(bool paused) {
    mixer_->SetPaused(paused);
}

QByteArray ReadClip(const QByteArray& file, QString& fault) {
    const auto number = [&](qsizetype at, int bytes) -> quint32 {
        return bytes == 2 ? qFromLittleEndian<quint16>(file.constData() + at)
                          : qFromLittleEndian<quint32>(file.constData() + at);
    };
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        fault = "it is not a WAVE file";
        return {};
    }
    bool formatRead = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype body = at + 8;
        const qsizetype size = number(at + 4, 4);
        if (size > file.size() - body) {
            fault = "its part " + id.trimmed() + " runs past the end of the file";
            return {};
        }
        if (id == "fmt ") {
            if (size < 16) {
                fault = "its format is cut short";
                return {};
            }
            const quint32 encoding = number(body, 2), channels = number(body + 2, 2), rate = number(body + 4, 4);
            const quint32 bits = number(body + 14, 2);
            if (encoding != 1 || channels != 1 || rate != kRate || bits != 16) {
                fault = QString(
                            "it holds %1 channels of %2 bits at %3 Hz in encoding %4; the game plays one channel of "
                            "16-bit PCM at %5 Hz")
                            .arg(channels)
                            .arg(bits)
                            .arg(rate)
                            .arg(encoding)
                            .arg(kRate);
                return {};
            }
            formatRead = true;
        } else if (id == "data") {
            if (!formatRead) {
                fault = "its samples come before their format";
                return {};
            }
            QByteArray samples(size / 2 * 2, Qt::Uninitialized);
            qFromLittleEndian<qint16>(file.constData() + body, size / 2, samples.data());
            return samples;
        }
        at = body + size + size % 2;  // each part fills a whole number of 16-bit words
    }
    fault = "it holds no samples";
    return {};
}

}  // namespace platform
