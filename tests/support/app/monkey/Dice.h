#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Random.h"

/// A monkey's own source of chance, apart from the game's, and the values that programs tend not to expect.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    int Below(qsizetype count) { return random_.Range(0, static_cast<int>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    double Between(float min, float max) { return random_.RangeFloat(min, max); }
    /// Not from an empty range.
    auto Pick(const auto& range) { return std::begin(range)[Below(std::ssize(range))]; }

    int OddInt();
    double OddReal();
    QString OddText();
    /// The text cut short, or with a piece lost or doubled, or with other numbers in it.
    QString Mangle(QString text);
    /// The bytes cut short or with some of them changed.
    QByteArray Corrupt(QByteArray bytes);

private:
    platform::Random random_;
};

/// The number in an environment variable, or the fallback.
inline int NumberFromEnvironment(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}
