/*
 * Forwards to the music or the effect functions of the sound player, depending on the chosen
 * sound, and can start by itself when enabled.
 */
#pragma once

#include "scene/Object.h"
#include "store/media/SoundManager.h"

namespace store {

/// Gives a screen or a dialog a sound: `SCENE_CHILD(store::PlaySound, music, store::Sound::Name::bgm)`.
class PlaySound : public scene::Object {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PlaySound(Sound::Name sound, bool playOnEnable = true)
        : name(sound), bgm(sound == Sound::Name::bgm), onEnable(playOnEnable) {}

    void Play() const { bgm ? SoundManager::PlayBgm(Sound::ClipName(name)) : SoundManager::PlaySe(name); }
    // For music this stops whatever the music source holds, not specifically `name`.
    void Stop() const { bgm ? SoundManager::StopBgm() : SoundManager::StopSe(Sound::ClipName(name)); }

    Sound::Name name;
    // Worked out once in the constructor; assigning another `name` later does not update it.
    bool bgm;
    bool onEnable;

protected:
    void OnEnable() override {
        if (onEnable) Play();
    }
};

}  // namespace store
