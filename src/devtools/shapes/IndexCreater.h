#pragma once

#include <QStringList>

#include "scene/Object.h"

namespace devtools {

/// Writes the shanten of every full hand that lies on five kinds in a row.
class IndexCreater : public scene::Object {
public:
    IndexCreater();

    scene::RoutineHandle CreateStart() { return StartRoutine(Create(data)); }

    /// The 165 keys from "11444" to "44411".
    QStringList data;

private:
    static scene::Routine Create(QStringList keys);
};

}  // namespace devtools
