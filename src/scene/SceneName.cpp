/*
 * Turns screens into names and back through one table, whose order must match the enum because the
 * enum's value is the index.
 */
#include "scene/SceneName.h"

#include <algorithm>
#include <array>

namespace scene {
namespace {
constexpr std::array kNames{"Main", "Title",       "Game",       "Setting",      "Record",
                            "TV",   "GetsureiKai", "Commentary", "RecordGrapth", "Ikkyokusen"};
}

QString NameOf(SceneName scene) {
    return kNames.at(static_cast<std::size_t>(scene));
}

std::optional<SceneName> SceneNamed(const QString& name) {
    // An unknown name gives the end position, 10, which SceneAt turns into nullopt.
    return SceneAt(static_cast<int>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin()));
}

std::optional<SceneName> SceneAt(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(kNames)) return std::nullopt;
    return static_cast<SceneName>(buildIndex);
}

}  // namespace scene
