/*
 * Writes and reads dates by one pattern, so that each function's text suits the other.
 */
#include "platform/Clock.h"

namespace platform {
namespace {
constexpr QStringView kDateForm = u"yyyy/MM/dd H:mm:ss";
}

QString FormatDate(const QDateTime& date) {
    return date.toString(kDateForm);
}

std::optional<QDateTime> ParseDate(const QString& text) {
    const QDateTime date = QDateTime::fromString(text, kDateForm);
    // Text of another form gives no date.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace platform
