#include "platform/desktop/DesktopAudio.h"

#include <pthread.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kRate = DesktopAudio::kRate;

/// The players alive.
std::atomic<int> running = 0;

/// The process ends through `exit()` (which Qt calls when the display goes away) with a player alive: its destructor is
/// skipped, and its output's thread would go on mixing and talking to the sound server while the globals it uses are
/// destroyed under it. `exit()` skips whatever saves, so the game ends at once with the same status, its output
/// written.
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
        const QString path = ":/assets/sounds/" + clip + ".wav";
        // A clip that the program holds uncompressed, as the larger ones are, is played from where it lies in it.
        const QResource held(path);
        QByteArray samples;
        QString fault;
        if (held.isValid() && held.compressionAlgorithm() == QResource::NoCompression) {
            const auto* bytes = reinterpret_cast<const char*>(held.data());
            samples = ReadClip(QByteArray::fromRawData(bytes, held.size()), fault, ClipBytes::Lasting);
        } else {
            QFile file(path);
            fault = file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
            if (fault.isEmpty()) samples = ReadClip(file.readAll(), fault);
        }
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

/// Runs on a thread of its own, which alone talks to the sound server, so the game's thread never waits for it, not
/// even while it is gone. While anything is heard it holds a stream on the default server and writes the mix to it a
/// period at a time, each write waiting until the server has room. After a few seconds of silence the stream and its
/// connection are closed, and the thread sleeps until the next sound, which opens them anew. When the server can't be
/// reached or the stream fails, it is opened again at the next sound, and while music should be playing after a pause
/// that doubles up to a second, for as long as the server is away. The server moves the stream to a new default device
/// itself.
class Output {
public:
    explicit Output(Mixer& mixer) : mixer_(mixer) {
        mixer_.wake = [this] {
            {
                const std::lock_guard lock(mutex_);
                woken_ = true;
            }
            changed_.notify_all();
        };
        thread_ = std::thread([this] {
            Run();
            const std::lock_guard lock(mutex_);
            ended_ = true;
            changed_.notify_all();
        });
    }

    /// Ends the output's thread, waiting for the period being written at most. False when a server that has stopped
    /// without going away holds that write up: then the thread goes on for the rest of the run, and the output with it.
    bool End() {
        std::unique_lock lock(mutex_);
        ending_ = true;
        changed_.notify_all();
        if (!changed_.wait_for(lock, kLongestEnd, [this] { return ended_; })) {
            thread_.detach();
            return false;
        }
        lock.unlock();
        thread_.join();
        return true;
    }

private:
    /// The server's buffer holds this many milliseconds at most, which is how late a sound starts at most; the mix is
    /// made a period at a time.
    static constexpr int kBufferMilliseconds = 60, kPeriodMilliseconds = 20;
    static constexpr qint64 kIdleBytes = qint64{kRate} * 2 * 3;  // how much silence closes the output: 3 s
    static constexpr std::chrono::milliseconds kFirstDelay{100}, kLongestDelay{1000}, kLongestEnd{1000};

    void Run() {
        pthread_setname_np(pthread_self(), "audio");
        auto delay = kFirstDelay;
        bool lost = false;  // the output failed and has not come back yet
        for (bool retry = false;;) {
            {
                // Woken by a sound, or after the pause while music should be playing.
                std::unique_lock lock(mutex_);
                if (retry) {
                    changed_.wait_for(lock, delay, [this] { return ending_; });
                } else {
                    changed_.wait(lock, [this] { return woken_ || ending_; });
                }
                if (ending_) return;
            }
            QString fault;
            if (pa_simple* stream = Open(fault)) {
                delay = kFirstDelay;
                if (std::exchange(lost, false)) Report("The sound output is back.");
                fault = Play(stream);
                pa_simple_free(stream);
                if (fault.isEmpty()) {
                    retry = false;  // closed for silence, or for the player's end
                    continue;
                }
            }
            if (!std::exchange(lost, true)) Report(fault);
            {
                const std::lock_guard lock(mutex_);
                woken_ = false;
            }
            // The effects asked for meanwhile are dropped: they would come late. The next sound tries again.
            retry = !mixer_.Drop();
            if (retry) delay = std::min(delay * 2, kLongestDelay);
        }
    }

    /// A stream on the default server (`PULSE_SERVER`, or the one in the runtime folder) and its default device.
    static pa_simple* Open(QString& fault) {
        const pa_sample_spec format{PA_SAMPLE_S16NE, kRate, 1};
        pa_buffer_attr buffer{};
        buffer.maxlength = buffer.prebuf = buffer.fragsize = static_cast<std::uint32_t>(-1);
        buffer.tlength = kRate * 2 * kBufferMilliseconds / 1000;
        buffer.minreq = kRate * 2 * kPeriodMilliseconds / 1000;
        int error = 0;
        pa_simple* stream =
            pa_simple_new(nullptr, "Miruteo", PA_STREAM_PLAYBACK, nullptr, "game", &format, nullptr, &buffer, &error);
        if (!stream) fault = QString("The sound server can't be reached: %1.").arg(pa_strerror(error));
        return stream;
    }

    /// Writes the mix until it has been silent for a while, or the player ends. Says what failed, if anything did.
    QString Play(pa_simple* stream) {
        std::vector<char> period(kRate * 2 * kPeriodMilliseconds / 1000);
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (ending_) return {};
                woken_ = false;
            }
            if (mixer_.Mix(period.data(), qint64(period.size()), kIdleBytes) && mixer_.Sleep()) return {};
            int error = 0;
            if (pa_simple_write(stream, period.data(), period.size(), &error) < 0) {
                return QString("The sound output stopped: %1.").arg(pa_strerror(error));
            }
        }
    }

    static void Report(const QString& text) {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [text] { LogError(text); });
        }
    }

    Mixer& mixer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool woken_ = false;   // a sound wants the output
    bool ending_ = false;  // the player goes
    bool ended_ = false;   // and the thread is done
    std::thread thread_;
};

DesktopAudio::DesktopAudio() : mixer_(std::make_unique<Mixer>()), output_(std::make_unique<Output>(*mixer_)) {
    ++running;
    static std::once_flag registered;
    std::call_once(registered, [] { on_exit(EndAtOnce, nullptr); });
}

DesktopAudio::~DesktopAudio() {
    if (!output_->End()) {
        // Its thread uses both, and ends with the process, at once.
        (void)output_.release();
        (void)mixer_.release();
        return;
    }
    --running;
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

QByteArray ReadClip(const QByteArray& file, QString& fault, ClipBytes bytes) {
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
            const char* from = file.constData() + body;
            if (bytes == ClipBytes::Lasting && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
                reinterpret_cast<quintptr>(from) % alignof(qint16) == 0) {
                return QByteArray::fromRawData(from, size / 2 * 2);
            }
            QByteArray samples(size / 2 * 2, Qt::Uninitialized);
            qFromLittleEndian<qint16>(from, size / 2, samples.data());
            return samples;
        }
        at = body + size + size % 2;  // each part fills a whole number of 16-bit words
    }
    fault = "it holds no samples";
    return {};
}

}  // namespace platform
