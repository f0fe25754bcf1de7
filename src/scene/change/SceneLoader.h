#pragma once

#include "scene/Object.h"
#include "scene/SceneName.h"
#include "scene/change/ISceneLoadEvent.h"

namespace scene {

/// A screen asked for by member, name or build order. One that does not exist is logged and loads nothing.
class SceneRef {
public:
    SceneRef(SceneName scene) : scene_(scene) {}
    SceneRef(const QString& name) : scene_(SceneNamed(name)) {}
    SceneRef(const char* name) : SceneRef(QString(name)) {}
    SceneRef(int sceneBuildIndex) : scene_(SceneAt(sceneBuildIndex)) {}

    void Load() const;

private:
    std::optional<SceneName> scene_;
};

/// Steps an effect through a change of screen. It is kept across loads, and switched on only during a change.
class SceneLoaderThread : public Object {
public:
    SceneLoaderThread() { SetActive(false); }

    /// Covers the screen at once, loads, and uncovers.
    void FirstScene(SceneRef scene, ISceneLoadEvent& effect) { Initialize(FirstSceneUpdate(scene, effect)); }
    /// Covers the screen gradually, loads, and uncovers.
    void ChangeScene(SceneRef scene, ISceneLoadEvent& effect) { Initialize(ChangeSceneUpdate(scene, effect)); }
    /// The same, but uncovers only once the load is done.
    void ChangeSceneAsync(SceneRef scene, ISceneLoadEvent& effect) {
        Initialize(ChangeSceneAsyncUpdate(scene, effect));
    }
    void End() { SetActive(false); }

private:
    void Initialize(Routine update);
    Routine FirstSceneUpdate(SceneRef scene, ISceneLoadEvent& effect);
    Routine ChangeSceneUpdate(SceneRef scene, ISceneLoadEvent& effect);
    Routine ChangeSceneAsyncUpdate(SceneRef scene, ISceneLoadEvent& effect);
    Routine Uncover(ISceneLoadEvent& effect);
};

/// Without an effect, each of these is a plain load. The two gradual ones do nothing during another change.
namespace SceneLoader {
void FirstScene(SceneRef scene, ISceneLoadEvent* effect = nullptr);
void ChangeScene(SceneRef scene, ISceneLoadEvent* effect = nullptr);
void ChangeSceneAsync(SceneRef scene, ISceneLoadEvent* effect = nullptr);
/// A change of screen is in progress.
bool IsActive();
}  // namespace SceneLoader

}  // namespace scene
