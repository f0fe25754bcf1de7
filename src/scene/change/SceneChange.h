#pragma once

#include "scene/change/FadeInOut.h"
#include "scene/change/SceneLoader.h"

namespace scene::SceneChange {

/// The app's change of screen: loads at once under an opaque overlay, which then fades. The latest call wins.
void FadeIn(SceneRef scene);
void FadeInAsync(SceneRef scene);
/// Fades out first. These do nothing during another change.
void FadeInOut(SceneRef scene);
void FadeInOutAsync(SceneRef scene);

/// Replaces the overlay with a new one, switched off.
SceneChangeEffect::FadeInOut* CreateSceneChangeFadeInOut();
/// The kept object that holds the overlay while there is one.
Object& OverlayHolder();

}  // namespace scene::SceneChange
