/*
 * Lays out discards from running totals: `_haiList` gives the row, and the last entry of
 * `rightEdges_` gives the place in it. The two lists grow and shrink together, and `depth` is
 * updated after each change in their length.
 */
#include "tiles/pond/Kawa.h"

#include <algorithm>

#include "store/saved/SaveData.h"

namespace tiles {

Hai3D* Kawa::SetHai(rules::IHai hai, bool reach) {
    hai.SetIsSengen(reach);
    auto* view = Add<Hai3D>();
    view->Initialize(hai);

    const int count = static_cast<int>(_haiList.size());
    // Discards 0, 6 and 12 start a row. Number 18 does not, so the third row runs on.
    const bool startsRow = count % Col == 0 && count < Col * kRows;
    const float left = startsRow ? 0 : rightEdges_.back();
    const float top = -kHaiSize.y() * static_cast<float>(std::min(count / Col, kRows - 1));
    const QVector3D size = view->Scale();
    view->SetLocalPosition({left + size.x() / 2, top - size.y() / 2, 0});

    _haiList.push_back(view);
    rightEdges_.push_back(left + size.x());
    UpdateDepth();
    return view;
}

void Kawa::UpdateDepth() {
    const int count = static_cast<int>(_haiList.size());
    // Rounds up to whole rows: 0 tiles give 0, 6 give 1, 7 give 2, and 19 are held at 3.
    SetDepth(kHaiSize.y() * static_cast<float>(std::min((count + Col - 1) / Col, kRows)));
}

void Kawa::Naki() {
    if (_haiList.empty()) return;
    Hai3D* called = _haiList.back();
    called->kawaNaki = true;
    called->SetIsTsumoGiri(false);
    // A tile that stays keeps its entry and its space. Otherwise both entries go, and the next
    // discard takes the place.
    if (store::SaveData::NakiHaiStayKawa()) {
        called->TextureUpdate();
        return;
    }
    called->SetActive(false);
    _haiList.pop_back();
    rightEdges_.pop_back();
    UpdateDepth();
}

std::vector<Hai3D*> Kawa::GetHai3D() const {
    std::vector<Hai3D*> views = _haiList;
    std::erase_if(views, [](const Hai3D* view) { return view->kawaNaki; });
    return views;
}

}  // namespace tiles
