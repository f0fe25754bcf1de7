#pragma once

#include <QString>

namespace platform {

/// One voice for each clip of assets/sounds, named without folder or ending. Different clips sound together.
class Audio {
public:
    virtual ~Audio() = default;
    /// Plays a clip from its start, also when it is sounding already.
    virtual void Play(const QString& clip, bool loop) = 0;
    virtual void Stop(const QString& clip) = 0;
    /// From 0 (silent) to 1. Also loads the clip, so that its first playing is on time.
    virtual void SetVolume(const QString& clip, float volume) = 0;
    /// While paused (the window minimised), nothing sounds and every clip keeps its place.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace platform
