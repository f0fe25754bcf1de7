/*
 * Filters tiles by kind and turns the counts of a shape back into tiles, walking the catalogue in
 * its own order so that `Tiles` needs no sort.
 */
#include "rules/shanten/HandShape.h"

#include <stdexcept>
#include <string>

namespace rules {

HaiList KeepKinds(HaiSpan haiList, KindSet kinds) {
    HaiList kept(haiList.begin(), haiList.end());
    std::erase_if(kept, [kinds](IHai hai) { return (kinds & KindBit(hai.Id())) == 0; });
    return kept;
}

HandTiles HandShape::Tiles() const {
    HandTiles tiles;
    for (IHai hai : MahjongUtil::HaiTypeList) {
        for (int copy = 0; copy < Count(hai.Id()); ++copy) tiles.push_back(hai);
    }
    return tiles;
}

void HandShape::Refuse(int id) {
    throw std::invalid_argument("no tile has the id " + std::to_string(id));
}

}  // namespace rules
