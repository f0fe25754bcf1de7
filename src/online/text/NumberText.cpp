#include "online/text/NumberText.h"

#include <QLocale>
#include <cmath>

namespace online {

QString FixedText(float value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    // A float holds seven digits. The rest is noise, which would tip a half such as 2.675 the wrong way; so would
    // multiplying, hence the point is moved in the text.
    const QStringList parts = QString::number(value, 'e', 6).split('e');
    const double scaled = QString("%1e%2").arg(parts[0]).arg(parts[1].toInt() + decimals).toDouble();
    const double rounded = std::round(scaled);
    return QString::number(rounded == 0 ? 0 : rounded / std::pow(10, decimals), 'f', decimals);
}

QString GroupedText(float value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(std::isfinite(value) ? std::llround(value) : 0);
}

QString SignedText(int value) {
    return (value > 0 ? "+" : "") + QString::number(value);
}

QString OrdinalText(int placing) {
    if (placing <= 0) return "-";
    constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    const int last = placing % 10;
    const bool teen = placing % 100 / 10 == 1;
    return QString::number(placing) + kSuffixes[teen || last > 3 ? 0 : last];
}

QString ClockText(qint64 seconds) {
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace online
