/*
 * Makes the unexpected values and damaged data that a monkey feeds to the app. Every choice is
 * drawn from the seeded source, so the same seed and calls give the same values.
 */
#include "support/app/monkey/Dice.h"

#include <QRegularExpression>
#include <cmath>

int Dice::OddInt() {
    constexpr int kEdges[] = {INT_MIN, INT_MIN + 1, -100'000, -1, 0, 136, 1'000'000, INT_MAX - 1, INT_MAX};
    // The other half of the time a small number from -2 to 11, near where indexes and counts lie.
    return OneIn(2) ? Pick(kEdges) : Below(14) - 2;
}

double Dice::OddReal() {
    constexpr double kEdges[] = {0, -1, 0.5, 1e-30, 3e9, -3e9, 1e30, -1e30, INFINITY, -INFINITY, NAN};
    return Pick(kEdges);
}

QString Dice::OddText() {
    // clang-format off
    static const QString kTexts[] = {
        "", " ", "\n", "0", "-1", "99999999999999999999", "さる", "🐒🀄", "%1%2", "<b><color=red>", "';--", "../..",
        "monkey@gmail.com", "9999/12/31 23:59:59", "0001/01/01 0:00:00", "^|●_%,", QString(3000, u'猿')};
    // clang-format on
    return Pick(kTexts);
}

QString Dice::Mangle(QString text) {
    static const QRegularExpression kNumber("-?\\d+");
    // Half the time near the start, where a long text has its heading.
    const int place = Below(OneIn(2) ? std::min<qsizetype>(text.size(), 160) : text.size());
    switch (Below(8)) {
        case 0: return text.left(place);
        case 1: return text.remove(place, 1 + Below(12));
        case 2: return text.insert(place, text.mid(place, 1 + Below(12)));
    }
    // Five times in eight a number is replaced. The search starts at the place itself, so from the
    // middle of "1234" just "34" is changed.
    const auto number = kNumber.match(text, place);
    if (!number.hasMatch()) return OddText();
    return text.replace(number.capturedStart(), number.capturedLength(), QString::number(OddInt()));
}

QByteArray Dice::Corrupt(QByteArray bytes) {
    // The cut always loses at least one byte. The test for empty comes first, as there is no place
    // to change in nothing.
    if (bytes.isEmpty() || OneIn(3)) return bytes.left(Below(bytes.size()));
    for (int count = 1 + Below(3); count > 0; --count) {
        const int place = Below(bytes.size());
        bytes[place] = static_cast<char>(Below(256));
    }
    return bytes;
}
