#pragma once

#include <QString>

namespace scene {

/// Turns a text of ours, with line breaks, `<b>` and `<color=#RRGGBB[AA]>`, into Qt's styled text, which wants the
/// alpha first. Anything else in angle brackets is shown as written.
QString ToStyledText(const QString& markup);

}  // namespace scene
