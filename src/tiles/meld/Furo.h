#pragma once

#include <vector>

#include "rules/meld/Mentsu.h"
#include "tiles/meld/FuroCell.h"

namespace tiles {

/// One meld. It is shown from right to left, so the called tile's index names the seat it came from.
class FuroBase : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Left to right.
    SCENE_LIST(tiles::FuroCellBase, cells)

public:
    const rules::IMentsu& Mentsu() const { return _mentsu; }
    /// In the order of the meld's tiles.
    const std::vector<FuroCellBase*>& FuroCellBaseList() const { return _furoCellList; }
    /// The tiles of all its cells.
    std::vector<HaiBase*> HaiList() const;
    /// The sum of its cells' widths.
    float Width() const;

    void Naki(const rules::IMentsu& mentsu);

protected:
    /// Builds the cells.
    virtual void Sort(const rules::IMentsu& mentsu);
    virtual FuroCellBase* NewCell() = 0;

private:
    rules::IMentsu _mentsu;
    std::vector<FuroCellBase*> _furoCellList;
};

class Furo2D : public tiles::FuroBase {
protected:
    FuroCellBase* NewCell() override { return cells->Object::Add<FuroCell2D>(); }
};

/// Runs leftwards from its origin.
class Furo3D : public tiles::FuroBase {
protected:
    void Sort(const rules::IMentsu& mentsu) override;
    FuroCellBase* NewCell() override { return cells->Object::Add<FuroCell3D>(); }
};

}  // namespace tiles
