/*
 * Plays music and effects through the platform's speaker, and keeps a saved volume and mute flag
 * for each of the two groups. All calls share one lasting player, which applies the saved values
 * when it is made. Setters write the preferences, update every clip of the group and then save;
 * play and stop requests are first checked against the group's clips.
 */
#include "store/media/SoundManager.h"

#include <QHash>
#include <algorithm>

#include "platform/Platform.h"
#include "store/media/SoundPool.h"

namespace store {
namespace {

/// An effect asked for again within this many seconds of its start goes on rather than starting over, so that a
/// burst of requests sounds once.
constexpr double kRestartGap = 0.05;

/// The music or the effects: clips that share a saved volume and mute flag.
struct Channel {
    QStringList clips;
    const char* volumeKey;
    const char* muteKey;

    float Volume() const { return platform::Prefs().GetFloat(volumeKey, 1); }
    bool IsMuted() const { return platform::Prefs().GetFlag(muteKey); }

    // Muting leaves the saved volume alone and only silences the speaker: 0.6 with mute on is
    // stored as 0.6 and played at 0, so unmuting brings 0.6 back. Saving to disk is left to
    // `Change`.
    void Set(float volume, bool muted) const {
        volume = std::clamp(volume, 0.0f, 1.0f);
        platform::Prefs().SetFloat(volumeKey, volume);
        platform::Prefs().SetFlag(muteKey, muted);
        for (const QString& clip : clips) platform::Speaker().SetVolume(clip, muted ? 0 : volume);
    }
};

struct Player {
    // The members below are initialized before this body runs, so both channels already have their
    // clips and keys.
    Player() { ApplySavedValues(); }

    void ApplySavedValues() const {
        for (const Channel* channel : {&bgm, &se}) channel->Set(channel->Volume(), channel->IsMuted());
    }

    Channel bgm{SoundPool::Bgm(), "SoundManager.Volume.BgmKey", "SoundManager.Mute.BgmKey"};
    Channel se{SoundPool::Se(), "SoundManager.Volume.SeKey", "SoundManager.Mute.SeKey"};
    QString bgmClip;
    // When each effect last really started, by clip name, on the platform's clock.
    QHash<QString, double> seStarts;
};

Player& Instance() {
    return platform::Lasting<Player>();
}

void Change(const Channel& channel, float volume, bool muted) {
    channel.Set(volume, muted);
    platform::Prefs().Save();
}

}  // namespace

float SoundManager::Volume::Bgm() {
    return Instance().bgm.Volume();
}

float SoundManager::Volume::Se() {
    return Instance().se.Volume();
}

void SoundManager::Volume::SetBgm(float volume) {
    // Passes the current mute flag along, so that moving the volume does not unmute the group.
    Change(Instance().bgm, volume, Mute::Bgm());
}

void SoundManager::Volume::SetSe(float volume) {
    Change(Instance().se, volume, Mute::Se());
}

bool SoundManager::Mute::Bgm() {
    return Instance().bgm.IsMuted();
}

bool SoundManager::Mute::Se() {
    return Instance().se.IsMuted();
}

void SoundManager::Mute::SetBgm(bool muted) {
    Change(Instance().bgm, Volume::Bgm(), muted);
}

void SoundManager::Mute::SetSe(bool muted) {
    Change(Instance().se, Volume::Se(), muted);
}

void SoundManager::Initialize() {
    Instance().ApplySavedValues();
}

void SoundManager::PlayBgm(const QString& name) {
    Player& player = Instance();
    if (!player.bgm.clips.contains(name) || player.bgmClip == name) return;
    // Must come before the new name is stored, because `StopBgm` stops the clip named in
    // `bgmClip`.
    StopBgm();
    player.bgmClip = name;
    platform::Speaker().Play(name, true);
}

void SoundManager::StopBgm() {
    if (!Instance().bgmClip.isEmpty()) platform::Speaker().Stop(Instance().bgmClip);
}

void SoundManager::PlaySe(const QString& name) {
    Player& player = Instance();
    if (!player.se.clips.contains(name)) return;
    const double now = platform::Platform::Current().clock->Elapsed();
    const auto started = player.seStarts.constFind(name);
    // A start at 10.00 swallows a request at 10.03 but not one at 10.06. Swallowed requests don't
    // move the start time, so a steady stream can't hold off a restart forever. The first
    // comparison lets the effect play if the clock reads earlier than the stored start.
    if (started != player.seStarts.cend() && now >= *started && now - *started < kRestartGap) return;
    player.seStarts[name] = now;
    platform::Speaker().Play(name, false);
}

void SoundManager::StopSe(const QString& name) {
    if (Instance().se.clips.contains(name)) platform::Speaker().Stop(name);
}

void SoundManager::StopSe() {
    for (const QString& clip : Instance().se.clips) platform::Speaker().Stop(clip);
}

}  // namespace store
