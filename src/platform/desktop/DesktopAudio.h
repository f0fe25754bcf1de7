#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/Audio.h"

namespace platform {

class Mixer;
class Output;

/// Mixes the clips itself into one stream on the default device of the sound server, which a thread of its own writes,
/// so the game's frames never hold it up. An output that is started again for every sound, as a `QSoundEffect` does,
/// asks the sound server for the buffer it was granted the time before and is granted a quarter less each time, until
/// after a dozen sounds it has almost none and stays silent. So each opening of the output is a new one, and it stays
/// open while anything sounds; after a few seconds of silence it is closed, with its connection, and costs nothing.
/// Without a sound server, or while it is gone, the game runs silently, and its sound comes back with the server,
/// however long it was away.
class DesktopAudio : public Audio {
public:
    /// The samples a second of every clip of assets/sounds, and of the output: one channel of 16-bit PCM.
    static constexpr int kRate = 22050;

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

/// Where the bytes of a clip's file are kept.
enum class ClipBytes {
    /// As long as the caller keeps them.
    Passing,
    /// As long as the program runs, as a resource of its own does that is stored uncompressed.
    Lasting,
};

/// The samples of a WAVE file in `DesktopAudio::Format`, in the machine's byte order. For any other file: none, and
/// `fault` says why. Samples of lasting bytes that are in that order already are those bytes, not a copy.
QByteArray ReadClip(const QByteArray& file, QString& fault, ClipBytes bytes = ClipBytes::Passing);

}  // namespace platform
