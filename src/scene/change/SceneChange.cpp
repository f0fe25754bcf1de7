/*
 * Starts changes of screen, giving each a fresh fade overlay. The overlay hangs under a kept
 * object, so it outlives the screen being replaced.
 */
#include "scene/change/SceneChange.h"

#include "scene/Runtime.h"

namespace scene::SceneChange {
namespace {
class Holder : public Object {};
}  // namespace

void FadeIn(SceneRef scene) {
    SceneLoader::FirstScene(scene, CreateSceneChangeFadeInOut());
}

void FadeInAsync(SceneRef scene) {
    FadeIn(scene);
}

void FadeInOut(SceneRef scene) {
    // Asked before the overlay is made, since making one destroys the overlay that a running
    // change still uses.
    if (!SceneLoader::IsActive()) SceneLoader::ChangeScene(scene, CreateSceneChangeFadeInOut());
}

void FadeInOutAsync(SceneRef scene) {
    if (!SceneLoader::IsActive()) SceneLoader::ChangeSceneAsync(scene, CreateSceneChangeFadeInOut());
}

SceneChangeEffect::FadeInOut* CreateSceneChangeFadeInOut() {
    Kept<SceneLoaderThread>().End();  // it may be driving the overlay that goes now
    OverlayHolder().DestroyChildren();
    auto fadeObje = std::make_unique<SceneChangeEffect::FadeInOut>();
    // Switched off before adoption, so that it does not wake until Begin switches it on.
    fadeObje->SetActive(false);
    return OverlayHolder().Adopt(std::move(fadeObje));
}

Object& OverlayHolder() {
    return Kept<Holder>();
}

}  // namespace scene::SceneChange
