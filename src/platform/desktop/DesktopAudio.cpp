#include "platform/desktop/DesktopAudio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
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

    void AddTo(std::vector<float>& mix) {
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

/// The sum of the sounding voices, and silence between them.
class Mixer {
public:
    /// On the game's thread, the only one that adds voices. A clip that can't be read stays silent, and says so once.
    void Change(const QString& clip, const std::function<void(Voice&)>& change) {
        if (!voices_.contains(clip)) {
            Voice voice{Load(clip)};  // before the lock, which the output waits for
            const QMutexLocker lock(&mutex_);
            voices_.emplace(clip, std::move(voice));
        }
        const QMutexLocker lock(&mutex_);
        change(voices_.at(clip));
    }

    /// On the output's thread: the next `to.size()` bytes.
    void Mix(QByteArray& to) {
        mix_.assign(to.size() / 2, 0);
        {
            const QMutexLocker lock(&mutex_);
            for (auto& [clip, voice] : voices_) voice.AddTo(mix_);
        }
        auto* sample = reinterpret_cast<qint16*>(to.data());
        for (const float sum : mix_) *sample++ = static_cast<qint16>(std::lround(std::clamp(sum, -32768.0f, 32767.0f)));
    }

private:
    static QByteArray Load(const QString& clip) {
        QFile file(":/assets/sounds/" + clip + ".wav");
        QString fault = file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
        QByteArray samples = fault.isEmpty() ? ReadClip(file.readAll(), fault) : QByteArray();
        if (!fault.isEmpty()) LogError("The sound " + clip + " can't be played: " + fault);
        return samples;
    }

    QMutex mutex_;
    std::map<QString, Voice> voices_;
    std::vector<float> mix_;  // on the output's thread
};

/// Lives on a thread of its own. Whenever the device has room, it is given the mix at once: the sound server always
/// holds the next `kBufferMilliseconds`, and never more.
class Output : public QObject {
public:
    explicit Output(Mixer& mixer) : mixer_(mixer) {}

    void Open(const QAudioDevice& device) {
        sink_ = new QAudioSink(device, DesktopAudio::Format(), this);
        sink_->setBufferSize(DesktopAudio::Format().bytesForDuration(DesktopAudio::kBufferMilliseconds * 1000));
        QObject::connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
                const QString text = QString("The sound output stopped with error %1.").arg(sink_->error());
                QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { LogError(text); });
            }
        });
        pipe_ = sink_->start();
        tick_ = new QTimer(this);
        tick_->setTimerType(Qt::PreciseTimer);
        QObject::connect(tick_, &QTimer::timeout, this, &Output::Feed);
        tick_->start(kTickMilliseconds);
        Feed();
    }

    /// Before the end of the thread. The output's own end runs the thread's events, a tick among them.
    void Close() {
        delete std::exchange(tick_, nullptr);
        delete std::exchange(sink_, nullptr);
    }

private:
    static constexpr int kTickMilliseconds = 5;

    void Feed() {
        if (!sink_ || !pipe_ || sink_->state() == QAudio::StoppedState) return;
        block_.resize(sink_->bytesFree() / 2 * 2);
        if (block_.isEmpty()) return;
        mixer_.Mix(block_);
        pipe_->write(block_);
    }

    Mixer& mixer_;
    QAudioSink* sink_ = nullptr;
    QIODevice* pipe_ = nullptr;
    QTimer* tick_ = nullptr;
    QByteArray block_;
};

QAudioFormat DesktopAudio::Format() {
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

DesktopAudio::DesktopAudio() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    mixer_ = std::make_unique<Mixer>();
    output_ = std::make_unique<Output>(*mixer_);
    thread_.setObjectName("audio");
    thread_.start(QThread::HighPriority);
    output_->moveToThread(&thread_);
    ++running;
    QMetaObject::invokeMethod(output_.get(), [this, device] {
        output_->Open(device);
        // Run before the handlers of what opening the output built, which were registered before it.
        static std::once_flag registered;
        std::call_once(registered, [] { on_exit(EndAtOnce, nullptr); });
    });
}

DesktopAudio::~DesktopAudio() {
    if (!output_) return;
    --running;
    QMetaObject::invokeMethod(
        output_.get(), [this] { output_->Close(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void DesktopAudio::Play(const QString& clip, bool loop) {
    if (!mixer_) return;
    mixer_->Change(clip, [loop](Voice& voice) {
        voice.next = voice.samples.isEmpty() ? -1 : 0;
        voice.loop = loop;
    });
}

void DesktopAudio::Stop(const QString& clip) {
    if (mixer_) mixer_->Change(clip, [](Voice& voice) { voice.next = -1; });
}

void DesktopAudio::SetVolume(const QString& clip, float volume) {
    if (mixer_) mixer_->Change(clip, [volume](Voice& voice) { voice.volume = volume; });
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
