/*
 * Counts frames until at least half a second of real time has passed, then shows the truncated
 * average: 30 frames in 0.52 s read 57.
 */
#include "devtools/probes/FPS.h"

#include "scene/Runtime.h"
#include "store/debug/MahjongDebugManager.h"

namespace devtools {

void FPS::Update() {
    constexpr double kReadOutSeconds = 0.5;
    if (!store::Debug().DebugMode) return SetActive(false);
    ++_frameCount;
    const double elapsed = scene::Time().realNow - _prevTime;
    if (elapsed < kReadOutSeconds) return;
    fps->SetText(QString::number(static_cast<int>(_frameCount / elapsed)));
    _frameCount = 0;
    _prevTime = scene::Time().realNow;
}

}  // namespace devtools
