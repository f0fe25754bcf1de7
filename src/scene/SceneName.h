#pragma once

#include <QString>
#include <optional>

namespace scene {

/// The screens, in build order.
enum class SceneName { Main, Title, Game, Setting, Record, TV, GetsureiKai, Commentary, RecordGrapth, Ikkyokusen };

QString NameOf(SceneName scene);
std::optional<SceneName> SceneNamed(const QString& name);
std::optional<SceneName> SceneAt(int buildIndex);

}  // namespace scene
