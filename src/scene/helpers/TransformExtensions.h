/*
 * Generates inline setters and adders for the transform properties of Spatial through two nested
 * macros. The adders and the single-axis setters read the property and write a whole vector back,
 * so the other axes go through the setter too. The macros are undefined at the end, so that a file
 * that includes this one gets just the functions.
 */
#pragma once

#include "scene/Spatial.h"

/// Changes one component of a position, scale or rotation, or adds to it: `AddLocalPositionX(*tile, 0.5f)`.
namespace scene::TransformExtensions {

// clang-format off
#define SCENE_TRANSFORM_AXIS(Property, Axis)                         \
    inline void Set##Property##Axis(Spatial& spatial, float value) { \
        QVector3D vector = spatial.Property();                       \
        vector.set##Axis(value);                                     \
        spatial.Set##Property(vector);                               \
    }                                                                \
    inline void Add##Property##Axis(Spatial& spatial, float value) { \
        QVector3D step;                                              \
        step.set##Axis(value);                                       \
        spatial.Set##Property(spatial.Property() + step);            \
    }

// Yields eight functions for one property: a set and an add for the whole vector, and the same
// pair for each axis. `Property` must name a getter of Spatial that has a matching setter.
#define SCENE_TRANSFORM(Property)                                            \
    inline void Set##Property(Spatial& spatial, float x, float y, float z) { \
        spatial.Set##Property({x, y, z});                                    \
    }                                                                        \
    inline void Add##Property(Spatial& spatial, float x, float y, float z) { \
        spatial.Set##Property(spatial.Property() + QVector3D(x, y, z));      \
    }                                                                        \
    SCENE_TRANSFORM_AXIS(Property, X)                                        \
    SCENE_TRANSFORM_AXIS(Property, Y)                                        \
    SCENE_TRANSFORM_AXIS(Property, Z)

// Adding on one axis leaves the others alone: AddLocalPositionX with 0.5 turns (1, 2, 3) into
// (1.5, 2, 3). Scales are added to as well, not multiplied.
SCENE_TRANSFORM(Position)
SCENE_TRANSFORM(LocalPosition)
SCENE_TRANSFORM(LocalScale)
SCENE_TRANSFORM(EulerAngles)
SCENE_TRANSFORM(LocalEulerAngles)
// clang-format on

#undef SCENE_TRANSFORM
#undef SCENE_TRANSFORM_AXIS

}  // namespace scene::TransformExtensions
