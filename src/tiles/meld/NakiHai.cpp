/*
 * Keeps a seat's melds in the order they were made and has each one built, placed and announced by
 * `Naki`. An added kan takes two steps: `KaKan` removes the pon and returns the quad, which the
 * caller passes to `Naki`, so it becomes the newest meld.
 */
#include "tiles/meld/NakiHai.h"

#include <algorithm>

namespace tiles {

namespace {

constexpr float kLinePitch = 0.2f;
constexpr float kKaKanLinePitch = 0.315f;

}  // namespace

rules::MentsuList NakiHaiBase::MentsuList() const {
    rules::MentsuList list;
    for (const FuroBase* furo : _furoList) list.push_back(furo->Mentsu());
    return list;
}

std::vector<HaiBase*> NakiHaiBase::HaiList() const {
    std::vector<HaiBase*> views;
    for (const FuroBase* furo : _furoList) std::ranges::copy(furo->HaiList(), std::back_inserter(views));
    return views;
}

void NakiHaiBase::Naki(rules::IMentsu mentsu) {
    // Cleared before the views are built, as they are initialised from these tiles.
    for (rules::IHai& hai : mentsu.HaiList()) hai.SetIsTsumoGiri(false);
    _furoList.emplace_back(NewFuro())->Naki(mentsu);
    // The new meld must be listed and filled by now: the flat version moves the last entry, and
    // the 3D version reads the widths.
    SetPosition();
    Q_EMIT meldAdded();
}

bool NakiHaiBase::IsKaKan(rules::HaiSpan haiList, int& who) const {
    for (const FuroBase* furo : _furoList) {
        const rules::IMentsu& pon = furo->Mentsu();
        const auto extends = [&](rules::IHai hai) { return !hai.IsFixed() && hai.Id() == pon.IdentifierHai().Id(); };
        if (!pon.Is<rules::Kotsu>() || std::ranges::none_of(haiList, extends)) continue;
        const auto called =
            std::ranges::find_if(pon.HaiList(), [](rules::IHai hai) { return hai.IsNaki() || hai.IsSengen(); });
        // When no tile of the pon is marked as called, `who` keeps the caller's value and the
        // answer is still true.
        if (called != pon.HaiList().end()) who = static_cast<int>(called - pon.HaiList().begin());
        return true;
    }
    return false;
}

std::optional<rules::IMentsu> NakiHaiBase::KaKan(rules::IHai hai) {
    const auto pon = std::ranges::find_if(_furoList, [hai](const FuroBase* furo) {
        // The tiles of a pon are of one kind, so the first stands for all three.
        return furo->Mentsu().Is<rules::Kotsu>() && furo->Mentsu().HaiList()[0].Id() == hai.Id();
    });
    if (pon == _furoList.end()) return std::nullopt;
    // The quad is made before the view is destroyed, because `Mentsu` returns a reference into
    // that view.
    rules::IMentsu quad = rules::Kotsu::KaKan((*pon)->Mentsu(), hai);
    quad.SetNakiType(rules::NakiType::KaKan);
    (*pon)->Destroy();
    _furoList.erase(pon);
    return quad;
}

void NakiHai3D::SetPosition() {
    // All melds are placed afresh, which closes the gap of a removed pon. In one line, widths a
    // and b put the third meld at -(a + b).
    QVector3D place;
    for (FuroBase* furo : GetFuroList()) {
        furo->SetLocalPosition(place);
        const bool added = furo->Mentsu().NakiType() == rules::NakiType::KaKan;
        place += Vertical ? QVector3D(-furo->Width(), 0, 0) : QVector3D(0, added ? kKaKanLinePitch : kLinePitch, 0);
    }
}

}  // namespace tiles
