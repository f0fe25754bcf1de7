#pragma once

#include <concepts>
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

/// Destroys an object, if there is one, and leaves it marked and shrunk to nothing for whoever still points at it.
inline void Destroy(Object* object) {
    if (!object) return;
    object->Destroy();
    object->setObjectName(kDestroyedName);
    if (auto* spatial = qobject_cast<Spatial*>(object)) {
        spatial->SetLocalScale({});
        spatial->SetLocalPosition({});
    }
}

}  // namespace scene::SceneObjectExtensions
