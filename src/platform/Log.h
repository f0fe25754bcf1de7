#pragma once

#include <QString>
#include <functional>

namespace platform {

enum class LogLevel { Info, Error };

/// The debug log. Errors reach the terminal; the rest only with QT_LOGGING_RULES="miruteo.info=true".
void Log(const QString& text);
void LogError(const QString& text);

/// Sends the log to `sink` instead of the terminal, until an empty one is set.
void SetLogSink(std::function<void(LogLevel, const QString&)> sink);

}  // namespace platform
