#pragma once

#include "scene/Spatial.h"

namespace scene {

/// Keeps `target` under one parent while this object is on and under another while it is off. A parent that is not
/// set leaves the target where it is.
class ChengeParentFromTargetObjeActove : public Object {
public:
    QPointer<Spatial> target;
    QPointer<Object> activeParent;
    QPointer<Object> disableParent;

protected:
    void OnEnable() override { MoveUnder(activeParent); }
    void OnDisable() override { MoveUnder(disableParent); }

private:
    void MoveUnder(Object* parent) const {
        if (target && parent) target->PlaceUnder(parent);
    }
};

}  // namespace scene
