#pragma once

#include <vector>

#include "tiles/tile/Hai3D.h"

namespace tiles {

/// A seat's discards, in rows from its origin rightwards and towards the seat. The third row never wraps.
class Kawa : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// How far the rows of discards reach from the pond's origin towards the seat, for what lies beside the pond.
    SCENE_PROPERTY(float, depth, Depth)

public:
    static constexpr int Col = 6;
    static constexpr int kRows = 3;

    /// Places a discard, sideways for a riichi.
    Hai3D* SetHai(rules::IHai hai, bool reach);
    /// The last discard has been called: it turns grey or leaves, as the user has chosen.
    void Naki();

    /// The discards that were not called away.
    std::vector<Hai3D*> GetHai3D() const;
    rules::HaiList GetHaiList() const { return ToHaiList(GetHai3D()); }

private:
    /// Sets `depth` from the discards placed.
    void UpdateDepth();

    std::vector<Hai3D*> _haiList;
    /// The right edge of each tile at rest: a tile may still be in flight when the next is placed.
    std::vector<float> rightEdges_;
};

}  // namespace tiles
