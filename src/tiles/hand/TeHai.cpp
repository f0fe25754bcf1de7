/*
 * Keeps the same views in two orders: `_haiList` by arrival, and the children of `row` by rank.
 * Dealing, adding and removing change `_haiList` and then end in the virtual `Sort`, which brings
 * the display in line and, in the 3D hand, places the tiles as well. The tests for calls pass the
 * tiles to the rules and change nothing.
 */
#include "tiles/hand/TeHai.h"

#include <algorithm>

#include "rules/meld/Mentsu.h"
#include "rules/tile/HaiUtility.h"

namespace tiles {

namespace {

constexpr QVector3D kStanding{90, 0, 0};
/// A tile's centre sinks by this much when it is laid down.
constexpr QVector3D kLaidDown{0, 0, (kHaiSize.z() - kHaiSize.y()) / 2};

}  // namespace

void TeHaiBase::Initialize(TehaiListener* player, rules::HaiSpan haiList) {
    // The player comes first, because `AddHai` binds each new view to the one set at that moment.
    _player = player;
    HaiPai(haiList);
}

void TeHaiBase::HaiPai(rules::HaiSpan haiList) {
    row->Clear();
    _haiList.clear();
    AddHai(haiList);
}

void TeHaiBase::AddHai(rules::HaiSpan haiList) {
    for (rules::IHai hai : haiList) {
        HaiBase* view = NewHai(row);
        view->Initialize(hai, false, IsIgnoreHaiColor());
        view->Initialize(_player);
        _haiList.push_back(view);
    }
    // One sort serves the whole span. It runs for an empty span too, so `rowSorted` follows a deal
    // of no tiles.
    Sort();
}

rules::HaiList TeHaiBase::RemoveHai(rules::HaiSpan haiList, rules::HaiSpan exception) {
    rules::HaiList leaving = rules::HaiUtility::RemoveHai(haiList, exception);
    for (rules::IHai hai : leaving) {
        // Each match is erased before the next search, so two equal tiles in `leaving` take two
        // views. A tile that is not held is skipped but still returned.
        const auto view = std::ranges::find_if(
            _haiList, [hai](const HaiBase* held) { return rules::IHaiExtentions::Equal(held->Hai(), hai); });
        if (view == _haiList.end()) continue;
        (*view)->Destroy();
        _haiList.erase(view);
    }
    Sort();
    return leaving;
}

std::vector<HaiBase*> TeHaiBase::Sort() {
    // A copy is sorted, as `_haiList` has to stay in order of arrival.
    std::vector<HaiBase*> sorted = _haiList;
    rules::HaiUtility::SortInPlace(sorted, &HaiBase::Hai);
    for (int index = 0; HaiBase * view : sorted) view->SetSiblingIndex(index++);
    Q_EMIT rowSorted();
    return sorted;
}

HaiBase* TeHaiBase::Find(rules::IHai hai) const {
    const auto view = std::ranges::find(_haiList, hai.Id(), &HaiBase::Id);
    return view == _haiList.end() ? nullptr : *view;
}

bool TeHaiBase::IsChi(rules::IHai hai) const {
    return !rules::Shuntsu::FindAll(Tiles(), hai).empty();
}

bool TeHaiBase::IsPon(rules::IHai hai) const {
    return !rules::Kotsu::Find(Tiles(), hai).empty();
}

bool TeHaiBase::IsDaiminkan(std::optional<rules::IHai> hai) const {
    return !(hai ? rules::Kantsu::Find(Tiles(), *hai) : rules::Kantsu::Find(Tiles())).empty();
}

bool TeHaiBase::IsAnkan(std::optional<rules::IHai> hai) const {
    // The extra tile counts as part of the hand here, so a quad that was already held is found as
    // well.
    return !rules::Kantsu::Find(hai ? rules::HaiUtility::With(Tiles(), *hai) : Tiles()).empty();
}

void TeHai2D::SetDaHai(Hai2D* hai) {
    ResetDaHai();
    hai->SetDaHai();
}

void TeHai2D::ResetDaHai() {
    // The cast holds because `AddHai` gets its views from `NewHai`, which makes `Hai2D` in this
    // class.
    for (HaiBase* view : HaiList()) static_cast<Hai2D*>(view)->ResetDaHai();
}

std::vector<HaiBase*> TeHai3D::Sort() {
    std::vector<HaiBase*> sorted = TeHaiBase::Sort();
    float left = 0;
    for (HaiBase* view : sorted) {
        // A tile's origin is its centre, hence the half width: three tiles of width 1 stand at
        // 0.5, 1.5 and 2.5.
        view->SetLocalPosition({left + view->Scale().x() / 2, 0, 0});
        left += view->Scale().x();
    }
    return sorted;
}

void TeHai3D::Open(bool value) {
    for (HaiBase* view : HaiList()) {
        view->ignoreHaiColor = !value;
        view->TextureUpdate();
    }
    // The seat's mount is at half a tile's height, y / 2. Adding (z - y) / 2 leaves z / 2, the
    // centre of a tile on its back.
    SetLocalPosition(value ? kLaidDown : QVector3D());
    // This cancels the turn that `NewHai` gave each tile, so the faces point up.
    SetLocalEulerAngles(value ? -kStanding : QVector3D());
}

HaiBase* TeHai3D::NewHai(scene::Object* parent) const {
    auto* view = parent->Add<Hai3D>();
    view->SetLocalEulerAngles(kStanding);
    return view;
}

}  // namespace tiles
