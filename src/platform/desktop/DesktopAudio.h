#pragma once

#include <QAudioFormat>
#include <memory>

#include "platform/Audio.h"

namespace platform {

class Mixer;
class Output;

/// Mixes the clips itself into one output of the default device, which reads the mix on a thread of its own, so the
/// game's frames never hold it up. An output that is started again for every sound, as a `QSoundEffect` does, asks the
/// sound server for the buffer it was granted the time before and is granted a quarter less each time, until after a
/// dozen sounds it has almost none and stays silent. So each opening of the output is a new one, and it stays open
/// while anything sounds; after a few seconds of silence it is closed, and costs nothing. Without an output device, or
/// while the sound server is gone, the game runs silently, and its sound comes back with the server.
class DesktopAudio : public Audio {
public:
    /// The format of every clip of assets/sounds, and of the output.
    static QAudioFormat Format();
    /// How much the output holds before the device, which is how late a sound starts at most.
    static constexpr int kBufferMilliseconds = 80;

    DesktopAudio();
    ~DesktopAudio() override;

    void Play(const QString& clip, bool loop) override;
    void Stop(const QString& clip) override;
    void SetVolume(const QString& clip, float volume) override;
    void SetPaused(bool paused) override;

private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Output> output_;  // lives on the output's thread
};

/// The samples of a WAVE file in `DesktopAudio::Format`, in the machine's byte order. For any other file: none, and
/// `fault` says why.
QByteArray ReadClip(const QByteArray& file, QString& fault);

}  // namespace platform
