#pragma once

#include <QString>

namespace scene::ApplicationExtensions {

inline constexpr int kNotAVersion = -2;

/// 1 when `target` is the newer version, -1 when it is the older, 0 when they are equal, and `kNotAVersion` when a
/// compared part is no number. With equal parts the longer is the newer: "1.2" is older than "1.2.0".
int CompareVersion(const QString& target, const QString& compare);

}  // namespace scene::ApplicationExtensions
