/*
 * Turns the data of one meld into cells. `Naki` stores the meld and calls the virtual `Sort`,
 * which builds the cells anew; the 3D version then places the tiles inside them. `Width` is summed
 * from those cells, so it is 0 until `Naki` has run.
 */
#include "tiles/meld/Furo.h"

namespace tiles {

std::vector<HaiBase*> FuroBase::HaiList() const {
    std::vector<HaiBase*> views;
    for (const FuroCellBase* cell : _furoCellList) {
        views.insert(views.end(), cell->HaiList().begin(), cell->HaiList().end());
    }
    return views;
}

float FuroBase::Width() const {
    float width = 0;
    for (const FuroCellBase* cell : _furoCellList) width += cell->Scale().x();
    return width;
}

void FuroBase::Naki(const rules::IMentsu& mentsu) {
    _mentsu = mentsu;
    Sort(mentsu);
}

void FuroBase::Sort(const rules::IMentsu& mentsu) {
    const auto& haiList = mentsu.HaiList();
    const bool added = mentsu.NakiType() == rules::NakiType::KaKan && haiList.size() == 4;
    const bool closed = mentsu.NakiType() == rules::NakiType::AnKan;
    // An added kan has four tiles but three places, as its last tile shares the cell of the called
    // one.
    const int places = added ? 3 : static_cast<int>(haiList.size());

    cells->Clear();
    _furoCellList.clear();
    for (int i = 0; i < places; ++i) {
        FuroCellBase* cell = _furoCellList.emplace_back(NewCell());
        // Each cell goes in front of the earlier ones, so tiles 0, 1, 2 are shown as 2, 1, 0.
        cell->SetSiblingIndex(0);
        cell->SetHai(haiList[i], closed && (i == 1 || i == 2), true);
        if (added && haiList[i].IsNaki()) cell->KaKan(haiList[3]);
    }
}

void Furo3D::Sort(const rules::IMentsu& mentsu) {
    FuroBase::Sort(mentsu);
    float right = 0;
    for (const FuroCellBase* cell : FuroCellBaseList()) {
        // A sideways tile rests on the same line as the upright ones.
        const QVector3D size = cell->HaiList().front()->Scale();
        // `right` is the cell's right edge: with upright tiles of width w, the centres fall at
        // -w/2, -3w/2 and so on.
        QVector3D place(right - size.x() / 2, (size.y() - kHaiSize.y()) / 2, 0);
        for (HaiBase* view : cell->HaiList()) {
            view->SetLocalPosition(place);
            place.setY(place.y() + size.y());
        }
        right -= size.x();
    }
}

}  // namespace tiles
