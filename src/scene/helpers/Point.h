/*
 * Holds two integers, with conversion from floats, exact comparison, a hash and a text form.
 */
#pragma once

#include <QString>
#include <QVector2D>

namespace scene {

/// A pair of integers. Fractions are cut toward zero, where `QPointF::toPoint` would round.
struct Point {
    int x = 0;
    int y = 0;

    static constexpr Point One() { return {1, 1}; }
    static constexpr Point Zero() { return {}; }

    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }
    constexpr void Set(Point other) { *this = other; }
    // (1.9, -1.9) becomes (1, -1).
    constexpr void Set(float newX, float newY) { Set(static_cast<int>(newX), static_cast<int>(newY)); }
    constexpr void Set(QVector2D vector) { Set(vector.x(), vector.y()); }

    constexpr Point Clone() const { return *this; }
    constexpr bool operator==(const Point&) const = default;
    // Sum and difference are taken in 64 bits, so that they can't overflow before the cut to int.
    // (3, 1) gives 4 ^ 2 = 6.
    constexpr int GetHashCode() const { return static_cast<int>((qint64{x} + y) ^ (qint64{x} - y)); }
    QString ToString() const { return QString("(%1, %2)").arg(x).arg(y); }
};

}  // namespace scene
