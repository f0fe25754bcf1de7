/*
 * Builds spatial objects from JSON templates, and destroys objects at once or after a delay. For a
 * delay the object is parked, switched off, under a temporary holder, whose routine ends by
 * destroying that holder.
 */
#include "scene/helpers/SceneObjectExtensions.h"

#include <QFile>
#include <QJsonDocument>

namespace scene {
namespace {

// Reads the axes from a JSON array. One that is missing or no number takes its fallback, so a
// template without a scale gets (1, 1, 1).
QVector3D ToVector(const QJsonValue& value, QVector3D fallback = {}) {
    const auto axis = [&](int index) { return static_cast<float>(value[index].toDouble(fallback[index])); };
    return {axis(0), axis(1), axis(2)};
}

Routine DestroyAfter(Object* holder, double delay) {
    co_await Seconds(delay);
    holder->Destroy();
}

/// An object that is switched off runs no routine, so it waits under a holder at the root of its tree.
void DestroyLater(Object& object, double delay) {
    // Relies on the caller having checked that there is a parent.
    Object* root = object.Parent();
    while (root->Parent()) root = root->Parent();
    auto* holder = root->Add<Object>();
    object.SetActive(false);
    object.SetParent(holder);
    holder->StartRoutine(DestroyAfter(holder, delay));
}

}  // namespace

std::unique_ptr<Spatial> SceneObjectExtensions::CreateFromResources(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QJsonDocument source = QJsonDocument::fromJson(file.readAll());
    if (!source.isObject()) return nullptr;

    auto copy = std::make_unique<Spatial>();
    copy->setObjectName(source["name"].toString());
    copy->SetActive(source["active"].toBool(true));
    copy->SetLocalPosition(ToVector(source["position"]));
    copy->SetLocalScale(ToVector(source["scale"], {1, 1, 1}));
    copy->SetLocalEulerAngles(ToVector(source["eulerAngles"]));
    return copy;
}

void SceneObjectExtensions::Destroy(Object* object, double delay) {
    if (!object) return;
    if (delay > 0 && object->Parent() && !object->IsDestroyed()) {
        DestroyLater(*object, delay);
    } else {
        object->Destroy();
    }
    // The object is still written to after Destroy(), which therefore must not free it on the
    // spot.
    object->setObjectName(kDestroyedName);
    if (auto* spatial = qobject_cast<Spatial*>(object)) {
        spatial->SetLocalScale({});
        spatial->SetLocalPosition({});
    }
}

}  // namespace scene
