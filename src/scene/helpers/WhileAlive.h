#pragma once

#include <QPointer>

namespace scene {

/// Wraps a callback so that it is skipped once its object has gone with its screen. A callback that also has lasting
/// work to do captures a `QPointer` itself.
template <class Function>
auto WhileAlive(const QObject* object, Function function) {
    return [guard = QPointer(object), function](const auto&... arguments) {
        if (guard) function(arguments...);
    };
}

}  // namespace scene
