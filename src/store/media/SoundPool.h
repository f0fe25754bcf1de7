#pragma once

#include <QStringList>

#include "store/media/Sound.h"

namespace store {

/// The clips of assets/sounds by their use.
struct SoundPool {
    static QStringList Bgm() { return {Sound::ClipName(Sound::Name::bgm)}; }
    static QStringList Se() { return {Sound::kClipNames.begin() + 1, Sound::kClipNames.end()}; }
};

}  // namespace store
