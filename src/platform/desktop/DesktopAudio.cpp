#include "platform/desktop/DesktopAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace platform {

DesktopAudio::DesktopAudio() : hasOutput_(!QMediaDevices::defaultAudioOutput().isNull()) {}

DesktopAudio::~DesktopAudio() = default;

QSoundEffect* DesktopAudio::Voice(const QString& clip) {
    if (!hasOutput_) return nullptr;
    std::unique_ptr<QSoundEffect>& voice = voices_[clip];
    if (!voice) {
        voice = std::make_unique<QSoundEffect>();
        voice->setSource(QUrl("qrc:/assets/sounds/" + clip + ".wav"));
    }
    return voice.get();
}

void DesktopAudio::Play(const QString& clip, bool loop) {
    if (QSoundEffect* voice = Voice(clip)) {
        voice->stop();
        voice->setLoopCount(loop ? int{QSoundEffect::Infinite} : 1);
        voice->play();
    }
}

void DesktopAudio::Stop(const QString& clip) {
    if (QSoundEffect* voice = Voice(clip)) voice->stop();
}

void DesktopAudio::SetVolume(const QString& clip, float volume) {
    if (QSoundEffect* voice = Voice(clip)) voice->setVolume(volume);
}

}  // namespace platform
