#pragma once

#include <QRectF>

#include "scene/Object.h"

namespace scene {

class Camera : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneCamera)
    SCENE_PROPERTY(QRectF, viewport, Viewport, 0, 0, 1, 1)  ///< As fractions of the display.
    SCENE_PROPERTY(QString, backgroundColor, BackgroundColor)
};

/// Letterboxes a camera to a fixed shape.
class AdjustAspect : public Object {
public:
    static constexpr double Width = 9;
    static constexpr double Height = 16;

    /// Centres the largest `width`:`height` picture that the display can hold.
    static void Adjust(Camera* camera, double width = Width, double height = Height);
    static void Adjust(Object& holder, double width = Width, double height = Height);
    void Reset();

    Camera* target = nullptr;  ///< The parent, when not set.
    double width = Width;
    double height = Height;

protected:
    void OnEnable() override { Reset(); }
};

}  // namespace scene
