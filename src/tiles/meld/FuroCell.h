#pragma once

#include <vector>

#include "tiles/tile/HaiBase.h"

namespace tiles {

/// One place of a meld: a tile and, in an added kan, the tile laid beside it.
class FuroCellBase : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Top to bottom.
    SCENE_LIST(tiles::HaiBase, stack)

public:
    const std::vector<HaiBase*>& HaiList() const { return _haiList; }
    /// The footprint of the whole cell.
    QVector3D Scale() const;

    HaiBase* SetHai(rules::IHai hai, bool reverse, bool enable);
    HaiBase* KaKan(rules::IHai hai);

protected:
    virtual HaiBase* NewHai() = 0;

private:
    std::vector<HaiBase*> _haiList;
};

class FuroCell2D : public tiles::FuroCellBase {
protected:
    HaiBase* NewHai() override;
};

class FuroCell3D : public tiles::FuroCellBase {
protected:
    HaiBase* NewHai() override;
};

}  // namespace tiles
