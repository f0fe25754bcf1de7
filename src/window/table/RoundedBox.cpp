/*
 * Builds the mesh of a rounded box once, when QML has set the properties. Vertices are made ring
 * by ring, each ring running counterclockwise seen from above, and the index list relies on that
 * order to join them into outward-facing triangles.
 */
#include "window/table/RoundedBox.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace window {

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

struct Vertex {
    QVector3D position;
    QVector3D normal;
};

template <class T>
QByteArray Bytes(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()), static_cast<qsizetype>(items.size() * sizeof(T))};
}

/// The triangles between each ring and the next, and a lid on the first and the last.
std::vector<quint16> Stitch(int rings, int perRing) {
    // Indices have 16 bits, and a box has 8 * (segments + 1)² vertices, so segments can go up to
    // 89.
    std::vector<quint16> indices;
    const auto triangle = [&](int a, int b, int c) {
        for (int index : {a, b, c}) indices.push_back(static_cast<quint16>(index));
    };
    const int last = (rings - 1) * perRing;
    for (int i = 1; i + 1 < perRing; ++i) {
        triangle(0, i, i + 1);
        // Wound the other way from the first lid, since it faces down.
        triangle(last, last + i + 1, last + i);
    }
    for (int upper = 0; upper < last; upper += perRing) {
        for (int i = 0; i < perRing; ++i) {
            const int next = (i + 1) % perRing;
            triangle(upper + i, upper + perRing + i, upper + perRing + next);
            triangle(upper + i, upper + perRing + next, upper + next);
        }
    }
    return indices;
}

}  // namespace

// The surface is a stack of rounded rectangles, from the top down.
void RoundedBox::componentComplete() {
    QQuick3DGeometry::componentComplete();
    // The centres of the roundings. Twice the corner must fit into the width and depth, and twice
    // the bevel into the height.
    const QVector3D core = size_ / 2 - QVector3D(corner_, corner_, bevel_);
    const int steps = segments_ + 1;
    // Each quarter includes both its ends: with 2 segments the steps give 0, 45, 90, then 90, 135,
    // 180 degrees. The repeated angle lies on both sides of a flat face, which spans the gap
    // between them. Segments must be at least 1, as it is a divisor.
    const auto angleOf = [&](int step) { return kQuarterTurn * (step / steps + float(step % steps) / segments_); };

    std::vector<Vertex> vertices;
    for (int ring = 0; ring < 2 * steps; ++ring) {
        const float out = std::sin(angleOf(ring));
        const float up = std::cos(angleOf(ring));
        for (int step = 0; step < 4 * steps; ++step) {
            const int quadrant = step / steps;
            const QVector3D side(quadrant == 0 || quadrant == 3 ? 1 : -1, quadrant < 2 ? 1 : -1, ring < steps ? 1 : -1);
            const QVector3D outward(std::cos(angleOf(step)), std::sin(angleOf(step)), 0);
            const QVector3D normal = outward * out + QVector3D(0, 0, up);
            // At its widest this reaches core + (corner - bevel) + bevel, which is half the size,
            // matching the bounds set below.
            vertices.push_back({core * side + outward * (corner_ - bevel_) + normal * bevel_, normal});
        }
    }

    setVertexData(Bytes(vertices));
    setIndexData(Bytes(Stitch(2 * steps, 4 * steps)));
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
    setBounds(-size_ / 2, size_ / 2);
    update();
}

}  // namespace window
