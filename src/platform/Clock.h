#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds on a clock that never jumps, from an arbitrary origin.
    virtual double Elapsed() const = 0;
    /// The device's local date and time.
    virtual QDateTime Now() const = 0;
};

/// The one form of a stored date, whatever the locale: "2018/05/01 0:00:00".
QString FormatDate(const QDateTime& date);
std::optional<QDateTime> ParseDate(const QString& text);

}  // namespace platform
