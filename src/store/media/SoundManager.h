#pragma once

#include <QString>

#include "store/media/Sound.h"

namespace store {

/// The one sound player: a looping music source, and a source for each effect so that different effects overlap.
/// A name that no clip has changes nothing.
class SoundManager {
public:
    /// From 0 to 1, saved.
    struct Volume {
        static float Bgm();
        static float Se();
        static void SetBgm(float volume);
        static void SetSe(float volume);
    };

    /// Saved.
    struct Mute {
        static bool Bgm();
        static bool Se();
        static void SetBgm(bool muted);
        static void SetSe(bool muted);
    };

    /// Applies the saved volumes and mute flags, which the first use also does.
    static void Initialize();

    /// Does nothing when the music source holds that clip already, even if it was stopped.
    static void PlayBgm(const QString& name);
    static void StopBgm();

    /// Plays the effect from its start, unless it started a moment ago.
    static void PlaySe(const QString& name);
    static void PlaySe(Sound::Name name) { PlaySe(Sound::ClipName(name)); }
    static void StopSe(const QString& name);
    static void StopSe();
};

}  // namespace store
