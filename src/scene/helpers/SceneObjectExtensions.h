#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "scene/Spatial.h"

namespace scene::SceneObjectExtensions {

inline constexpr char kDestroyedName[] = "__DestroySceneObject";

/// A new `T` with the source's name, flag and local transform, under `parent` or else beside the source. Whatever else
/// a template gives is the work of `T`'s constructor. Null for no source, and where the copy would have no owner.
template <std::derived_from<Object> T>
T* Clone(const T* source, std::optional<bool> active = {}, Object* parent = nullptr) {
    if (!source) return nullptr;
    if (!parent) parent = source->Parent();
    if (!parent) return nullptr;

    auto copy = std::make_unique<T>();
    copy->setObjectName(source->objectName());
    copy->SetActive(active.value_or(source->IsActive()));
    if constexpr (std::derived_from<T, Spatial>) {
        copy->SetLocalPosition(source->LocalPosition());
        copy->SetLocalScale(source->LocalScale());
        copy->SetLocalEulerAngles(source->LocalEulerAngles());
    }
    return parent->Adopt(std::move(copy));
}

/// A new object without a parent, from a template: a JSON file that gives what `Clone` would copy, as in
/// `{"name": "tile", "active": false, "position": [0, 1, 0], "scale": [2, 2, 2], "eulerAngles": [0, 90, 0]}`.
/// Null when there is no such template.
std::unique_ptr<Spatial> CreateFromResources(const QString& path);

/// Takes an object, if there is one, off its parent at once, and destroys it after `delay` seconds of game time.
/// It is left marked and shrunk to nothing for whoever still points at it.
void Destroy(Object* object, double delay = 0);

}  // namespace scene::SceneObjectExtensions
