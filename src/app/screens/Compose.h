/*
 * Declares the factory that turns scene names into screens the caller owns.
 */
#pragma once

#include "app/screens/Screen.h"
#include "scene/SceneName.h"

namespace app {

std::unique_ptr<Screen> Compose(scene::SceneName name);

}  // namespace app
