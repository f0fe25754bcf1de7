#pragma once

#include <QPointF>
#include <QSizeF>
#include <array>

#include "scene/Spatial.h"

// For objects whose state depends on the layout. What merely looks different binds to `App.portrait` in QML.

namespace scene {

class DeviceOrientationObjeBase : public Spatial {
public:
    /// True: the screen lists this part in its detector. False: it lists itself while it is switched on.
    virtual bool beforehandLoad() const { return true; }
    virtual void SetUp(bool /*horizontal*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows one of two objects.
class DeviceOrientationActiveChenge : public DeviceOrientationObjeBase {
public:
    void SetUp(bool horizontal) override;

    Object* verticalObje = nullptr;
    Object* horizontalObje = nullptr;
};

/// Shows one of two parents, and moves itself under it.
class DeviceOrientationObjes : public DeviceOrientationObjeBase {
public:
    void SetUp(bool horizontal) override;

    Object* verticalParent = nullptr;
    Object* horizontalParent = nullptr;
};

template <class Part>
class SelfListing : public Part {
public:
    bool beforehandLoad() const override { return false; }
};
using DeviceOrientationInstantiateActiveChenge = SelfListing<DeviceOrientationActiveChenge>;
using DeviceOrientationInstantiateObjes = SelfListing<DeviceOrientationObjes>;

class RectTransform : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneRectTransform)
    SCENE_PROPERTY(QPointF, anchoredPosition, AnchoredPosition)
    SCENE_PROPERTY(QSizeF, size, Size)
};

/// Moves and resizes one rectangle.
class DeviceOrientationRectTranform : public DeviceOrientationObjeBase {
public:
    void SetUp(bool horizontal) override;
    /// Takes the rectangle as it is now for the portrait, or the landscape, layout.
    void SetV() { Remember(false); }
    void SetH() { Remember(true); }

    RectTransform* rectTransform = nullptr;
    std::array<QPointF, 2> anchoredPosition;  ///< Portrait, then landscape.
    std::array<QSizeF, 2> rect;
    bool activeAnchoredPosition = true;
    bool activeRect = true;

private:
    void Remember(bool horizontal);
};

}  // namespace scene
