/*
 * Carries out a change of screen as a routine on a kept object, which therefore survives the load
 * it asks for. The routine has the effect cover the screen, requests the load, then polls the
 * effect until the screen is uncovered. Without an effect the screen is loaded directly.
 */
#include "scene/change/SceneLoader.h"

#include "platform/Log.h"
#include "scene/Runtime.h"

namespace scene {
namespace {

/// Asks the effect once a frame, from the next frame on, until it says yes.
Routine Poll(ISceneLoadEvent& effect, bool (ISceneLoadEvent::*question)()) {
    do {
        co_await NextFrame();
    } while (!(effect.*question)());
}

}  // namespace

void SceneRef::Load() const {
    if (!scene_) return platform::LogError("There is no such screen.");
    Runtime::Current().Load(*scene_);
}

void SceneLoaderThread::Initialize(Routine update) {
    StopAllRoutines();
    // Must come before StartRoutine, which starts nothing on an object that is switched off.
    SetActive(true);
    StartRoutine(std::move(update));
}

Routine SceneLoaderThread::FirstSceneUpdate(SceneRef scene, ISceneLoadEvent& effect) {
    effect.LoadFirst();
    // The load takes place at the start of the next frame, before routines run, so Uncover's first
    // question already finds the new screen in place.
    scene.Load();
    co_await Uncover(effect);
}

Routine SceneLoaderThread::ChangeSceneUpdate(SceneRef scene, ISceneLoadEvent& effect) {
    effect.LoadStart();
    co_await Poll(effect, &ISceneLoadEvent::LoadEffectOut);
    scene.Load();
    co_await Poll(effect, &ISceneLoadEvent::LoadEffectIdle);
    co_await Uncover(effect);
}

// Screens are composed within one frame, so there is no progress to wait for before the load is let through.
Routine SceneLoaderThread::ChangeSceneAsyncUpdate(SceneRef scene, ISceneLoadEvent& effect) {
    effect.LoadStart();
    co_await Poll(effect, &ISceneLoadEvent::LoadEffectOut);
    co_await NextFrame();
    // The effect gets this call before and after the load, but its answer is ignored, so it cannot
    // hold the change up here.
    effect.LoadEffectIdle();
    scene.Load();
    co_await NextFrame();
    effect.LoadEffectIdle();
    co_await Uncover(effect);
}

Routine SceneLoaderThread::Uncover(ISceneLoadEvent& effect) {
    co_await Poll(effect, &ISceneLoadEvent::LoadEffectIn);
    // Leaves the effect in place for one more frame after it has answered yes; the fade overlay,
    // for one, destroys itself in LoadEnd.
    co_await NextFrame();
    effect.LoadEnd();
    End();
}

void SceneLoader::FirstScene(SceneRef scene, ISceneLoadEvent* effect) {
    effect ? Kept<SceneLoaderThread>().FirstScene(scene, *effect) : scene.Load();
}

void SceneLoader::ChangeScene(SceneRef scene, ISceneLoadEvent* effect) {
    if (IsActive()) return;
    effect ? Kept<SceneLoaderThread>().ChangeScene(scene, *effect) : scene.Load();
}

void SceneLoader::ChangeSceneAsync(SceneRef scene, ISceneLoadEvent* effect) {
    if (IsActive()) return;
    effect ? Kept<SceneLoaderThread>().ChangeSceneAsync(scene, *effect) : scene.Load();
}

bool SceneLoader::IsActive() {
    return Kept<SceneLoaderThread>().IsActive();
}

}  // namespace scene
