#pragma once

#include <map>
#include <memory>

#include "platform/Audio.h"

class QSoundEffect;

namespace platform {

/// Plays through the default output; without one, the game runs silently.
class DesktopAudio : public Audio {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    void Play(const QString& clip, bool loop) override;
    void Stop(const QString& clip) override;
    void SetVolume(const QString& clip, float volume) override;

private:
    QSoundEffect* Voice(const QString& clip);

    bool hasOutput_;
    std::map<QString, std::unique_ptr<QSoundEffect>> voices_;
};

}  // namespace platform
