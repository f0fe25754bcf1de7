/*
 * Hands each message to the sink if one is set, and otherwise to a Qt category that starts at
 * warnings.
 */
#include "platform/Log.h"

#include <QLoggingCategory>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(category, "miruteo", QtWarningMsg)

std::function<void(LogLevel, const QString&)> logSink;
}  // namespace

void Log(const QString& text) {
    if (logSink) return logSink(LogLevel::Info, text);
    // Without `noquote`, Qt would put the text in quotation marks and escape it.
    qCInfo(category).noquote() << text;
}

void LogError(const QString& text) {
    if (logSink) return logSink(LogLevel::Error, text);
    qCCritical(category).noquote() << text;
}

void SetLogSink(std::function<void(LogLevel, const QString&)> sink) {
    logSink = std::move(sink);
}

}  // namespace platform
