/*
 * Fills one place of a meld. `SetHai` makes the first tile with the subclass's `NewHai`, and
 * `KaKan` copies that tile, so it needs `SetHai` to have run.
 */
#include "tiles/meld/FuroCell.h"

#include "tiles/tile/Hai2D.h"
#include "tiles/tile/Hai3D.h"

namespace tiles {

QVector3D FuroCellBase::Scale() const {
    if (_haiList.empty()) return {};
    // Only the depth doubles for a second tile; the width stays that of one.
    return _haiList.front()->Scale() * QVector3D(1, _haiList.size() > 1 ? 2 : 1, 1);
}

HaiBase* FuroCellBase::SetHai(rules::IHai hai, bool reverse, bool enable) {
    SetActive(enable);
    HaiBase* view = NewHai();
    view->Initialize(hai.Clone(), reverse);
    return _haiList.emplace_back(view);
}

HaiBase* FuroCellBase::KaKan(rules::IHai hai) {
    // The copy is left uninitialised, since `Clone` would set `ignoreHaiColor` on it.
    HaiBase* view = _haiList.front()->Clone(stack, hai, false);
    view->Initialize(hai.Clone());
    view->SetSiblingIndex(0);
    return _haiList.emplace_back(view);
}

HaiBase* FuroCell2D::NewHai() {
    auto* view = stack->Object::Add<Hai2D>();
    view->SetImageFront(true);
    return view;
}

HaiBase* FuroCell3D::NewHai() {
    return stack->Object::Add<Hai3D>();
}

}  // namespace tiles
